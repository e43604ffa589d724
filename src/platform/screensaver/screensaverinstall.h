#pragma once

#include <QString>

// Making the screen saver program the user's screen saver, and starting it for a look.
// Each call says whether it worked; `message` is for the user when it did not (or when
// something happened that the user should know).
struct [[nodiscard]] ScreenSaverResult {
    bool ok;
    QString message;
};

// Registers the screen saver program with the desktop's screen saver host and selects
// it: XScreenSaver on Linux (when installed), the system screen saver on Windows.
ScreenSaverResult EnableScreenSaver();
// Gives back the screen saver the user had before.
ScreenSaverResult DisableScreenSaver();
// Starts the screen saver now, without waiting for it.
ScreenSaverResult PreviewScreenSaver();
// The installed screen saver program: beside the running program on Linux, the module
// in the Windows folder on Windows.
QString ScreenSaverProgramPath();
