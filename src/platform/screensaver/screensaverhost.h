#pragma once

#include "screensaverinstall.h"

// The desktop's screen saver host, one implementation per platform.

// The file name of the installed screen saver program.
QString ScreenSaverModuleName();
// Makes `modulePath` the user's screen saver, or gives it up again.
ScreenSaverResult RegisterScreenSaver(const QString& modulePath);
ScreenSaverResult UnregisterScreenSaver(const QString& modulePath);
// What the preview passes to the program.
QString PreviewParameters();
