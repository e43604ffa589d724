/*
 * Fails every time, changing nothing, and says why.
 */
#include "systemscreensaver.h"

ScreenSaverResult SetSystemScreenSaver(const QString&) {
    return {false, QStringLiteral("This system has no screensaver setting of its own: the "
                                  "screensaver is chosen among XScreenSaver's display modes.")};
}
