/*
 * Places a window frame inside a screen area, moving it as little as possible, and picks the
 * largest listed map width whose whole window fits the screen.
 */
#include "screenfit.h"

#include <algorithm>

namespace {
// Clamps one axis, with the low bound applied last, so a window longer than the area starts at the
// area's start. For example, start 1900, length 300 and area 0 to 1920 give last 1620, so the
// result is 1620.
int KeptInside(int start, int length, int areaStart, int areaLength) {
    const int last = areaStart + areaLength - length; // the far edge on the area's far edge
    return std::max(areaStart, std::min(start, last));
}
} // namespace

QPoint KeptOnScreen(const QRect& frame, const QRect& available) {
    return {KeptInside(frame.left(), frame.width(), available.left(), available.width()),
            KeptInside(frame.top(), frame.height(), available.top(), available.height())};
}

bool MapSizeFits(int width, const QSize& chrome, const QSize& available) {
    return width + chrome.width() <= available.width() &&
           width / 2 + chrome.height() <= available.height();
}

int FittingMapSize(int wanted, std::span<const int> widths, const QSize& chrome,
                   const QSize& available) {
    const int count = static_cast<int>(widths.size());
    wanted = std::clamp(wanted, 0, count - 1);
    // Index 0 is never tested: it is returned even when it does not fit.
    for (int i = wanted; i > 0; --i) {
        if (MapSizeFits(widths[static_cast<std::size_t>(i)], chrome, available))
            return i;
    }
    return 0;
}
