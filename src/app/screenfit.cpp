#include "screenfit.h"

#include <algorithm>

namespace {
int KeptInside(int start, int length, int areaStart, int areaLength) {
    const int last = areaStart + areaLength - length; // the far edge on the area's far edge
    return std::max(areaStart, std::min(start, last));
}
} // namespace

QPoint KeptOnScreen(const QRect& frame, const QRect& available) {
    return {KeptInside(frame.left(), frame.width(), available.left(), available.width()),
            KeptInside(frame.top(), frame.height(), available.top(), available.height())};
}
