#include "windowplacement.h"

// Windows reports every move of a top-level window to Qt as it happens, so Qt's own
// record of the position is the window's.
std::optional<QPoint> NativeTopLeft(const QWidget*) {
    return std::nullopt;
}
