#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

// Where a window whose outer frame is `frame` goes so that it lies inside `available` (a
// screen's area without panels): moved as little as possible; a window larger than the
// area keeps its title bar, menus and left edge on the screen.
QPoint KeptOnScreen(const QRect& frame, const QRect& available);

// A map `width` x `width / 2` shown in a window that adds `chrome` to it (menus, tool
// bar, frame) fits `available` when the whole window does.
bool MapSizeFits(int width, const QSize& chrome, const QSize& available);
// The map size to show when `wanted` (an index into `widths`, smallest first) is asked
// for: itself when it fits, else the largest that does, else the smallest of all.
int FittingMapSize(int wanted, std::span<const int> widths, const QSize& chrome,
                   const QSize& available);
