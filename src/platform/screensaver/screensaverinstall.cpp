/*
 * Checks that the screen saver program exists at its fixed path, then hands it to the platform
 * host to enable, disable or start. Each entry point fails with the same reinstall message when
 * the file is missing.
 */
#include "screensaverinstall.h"

#include "Utils.h"
#include "screensaverhost.h"

#include <QFileInfo>

namespace {

const QString kModuleMissing =
    QStringLiteral("Lumeno Ruriv Avivo cannot find screensaver module, please reinstall!");

bool ModuleInstalled() {
    return QFileInfo(ScreenSaverProgramPath()).isFile();
}

} // namespace

QString ScreenSaverProgramPath() {
    return GetWindowsFolder() + ScreenSaverModuleName();
}

ScreenSaverResult EnableScreenSaver() {
    if (!ModuleInstalled())
        return {false, kModuleMissing};
    return RegisterScreenSaver(ScreenSaverProgramPath());
}

ScreenSaverResult DisableScreenSaver() {
    if (!ModuleInstalled())
        return {false, kModuleMissing};
    return UnregisterScreenSaver(ScreenSaverProgramPath());
}

ScreenSaverResult PreviewScreenSaver() {
    if (!ModuleInstalled())
        return {false, kModuleMissing};
    const QString program = ScreenSaverProgramPath();
    // A negative RunShell result counts as failure. The program's own folder is the working
    // directory.
    if (RunShell(QStringLiteral("open"), program, PreviewParameters(), false,
                 QFileInfo(program).absolutePath()) < 0)
        return {false, QStringLiteral("The screensaver could not be started.")};
    return {true, {}};
}
