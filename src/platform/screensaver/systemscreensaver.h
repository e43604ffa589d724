#pragma once

#include "screensaverinstall.h"

// The system's own screen saver setting: on Windows the program in "SCRNSAVE.EXE" under
// the user's Control Panel\Desktop key, switched on. Linux has no such setting (the
// screen saver is a display mode of XScreenSaver, screensaverhost_x11.cpp): there the
// call changes nothing and says so.
ScreenSaverResult SetSystemScreenSaver(const QString& programPath);
