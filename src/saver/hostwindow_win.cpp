// Windows runs its screen saver in a window of the program's own; there is no host
// window to draw into.
#include "hostwindow.h"

#include <cstdio>

int RunInHostWindow(const SaverLaunch&) {
    std::fprintf(stderr, "temporasave: -root and -window-id are for XScreenSaver on X11\n");
    return 1;
}
