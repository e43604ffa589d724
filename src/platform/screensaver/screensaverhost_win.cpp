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

// A settings key that cannot be written leaves Windows' screen saver as it was: that is
// said, and the command changes nothing of its own, so the menu tells the truth.
ScreenSaverResult RegisterScreenSaver(const QString& modulePath) {
    return SetSystemScreenSaver(QDir::toNativeSeparators(modulePath));
}

ScreenSaverResult UnregisterScreenSaver(const QString&) {
    return SetSystemScreenSaver(QString());
}
