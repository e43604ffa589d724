#pragma once

#include "savercommand.h"

// Runs the screen saver in a window another program owns (`launch.hostWindow`) or in
// the root window, until that window goes away or the program is ended (XScreenSaver
// ends its display modes itself). Needs a running event loop's application; returns
// the exit code.
int RunInHostWindow(const SaverLaunch& launch);
