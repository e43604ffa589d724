#pragma once

#include <QPoint>
#include <QRect>

// Where a window whose outer frame is `frame` goes so that it lies inside `available` (a
// screen's area without panels): moved as little as possible; a window larger than the
// area keeps its title bar, menus and left edge on the screen.
QPoint KeptOnScreen(const QRect& frame, const QRect& available);
