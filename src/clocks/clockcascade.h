#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <span>

// Where a new desktop clock opens: a step down and to the right of the last clock
// opened, like the windows of a cascade, so that each new clock leaves the earlier ones
// in sight.

// About a title bar's height: enough of the clock below stays in sight.
inline constexpr int kCascadeStep = 32;

// The top-left corner of a new clock of `size` in `area` (the free area of the screen
// it opens on). It follows `last`, the clock opened last, by a step; the first one, or
// one whose predecessor is not in the area, opens at `first` (a position within the
// area). A step that would leave the area starts again at its top (or left) edge, so
// the clock always lies within it, or at its top-left corner when it is bigger than
// the area. Positions nearer than half a step to a clock of `taken` are passed over
// while free ones are left.
QPoint CascadePosition(const QRect& area, QSize size, QPoint first, std::optional<QPoint> last,
                       std::span<const QPoint> taken);
