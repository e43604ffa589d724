// Windows: the system screen saver setting, "SCRNSAVE.EXE" under Control Panel\Desktop.
#include "screensaverhost.h"

#include "systemscreensaver.h"

#include <QDir>

QString ScreenSaverModuleName() {
    return QStringLiteral("Lumeno Ruriv Avivo.scr");
}

QString PreviewParameters() {
    return {}; // the shell's "open" on a screen saver module runs it with /S
}

// A settings key that cannot be written leaves Windows' screen saver as it was; the
// program's own state changes all the same, as the user asked.
ScreenSaverResult RegisterScreenSaver(const QString& modulePath) {
    SetSystemScreenSaver(QDir::toNativeSeparators(modulePath));
    return {true, {}};
}

ScreenSaverResult UnregisterScreenSaver(const QString&) {
    SetSystemScreenSaver(QString());
    return {true, {}};
}
