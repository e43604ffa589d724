#include "soundplayer.h"

#include "soundmodule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// The player lives in a module of its own, beside the program in the build tree and
// under <prefix>/lib/tempora once installed; it is loaded the first time a sound plays
// and stays loaded. Without it nothing plays and nothing is said, as with no sound server.
SoundModulePlay LoadSoundModule() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const QString& folder :
         {programFolder, programFolder + QStringLiteral("/" TEMPORA_SOUND_MODULE_FOLDER)}) {
        QLibrary module(folder + QStringLiteral("/" TEMPORA_SOUND_MODULE_NAME));
        if (const QFunctionPointer entry = module.resolve(kSoundModuleEntry))
            return reinterpret_cast<SoundModulePlay>(entry);
    }
    return nullptr;
}

} // namespace

void SystemPlayWaveFile(const QString& path) {
    static const SoundModulePlay play = LoadSoundModule();
    if (play)
        play(reinterpret_cast<const char16_t*>(path.utf16()), path.size());
}
