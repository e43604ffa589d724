#include "clockcascade.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The area's positions for a clock's top-left corner: where all of it lies within.
QRect Corners(const QRect& area, QSize size) {
    const int width = std::max(0, area.width() - size.width());
    const int height = std::max(0, area.height() - size.height());
    return QRect(area.topLeft(), QSize(width + 1, height + 1));
}

QPoint Clamped(QPoint point, const QRect& corners) {
    return {std::clamp(point.x(), corners.left(), corners.right()),
            std::clamp(point.y(), corners.top(), corners.bottom())};
}

QPoint NextStep(QPoint from, const QRect& corners) {
    QPoint next = from + QPoint(kCascadeStep, kCascadeStep);
    if (next.y() > corners.bottom())
        next.setY(corners.top());
    if (next.x() > corners.right())
        next.setX(corners.left());
    return next;
}

bool Covers(QPoint candidate, std::span<const QPoint> taken) {
    return std::any_of(taken.begin(), taken.end(), [candidate](QPoint clock) {
        return std::abs(clock.x() - candidate.x()) < kCascadeStep / 2 &&
               std::abs(clock.y() - candidate.y()) < kCascadeStep / 2;
    });
}

// The first place of a grid of steps over the area that no clock of `taken` covers.
std::optional<QPoint> FirstFreeGridPlace(const QRect& corners, std::span<const QPoint> taken) {
    for (int y = corners.top(); y <= corners.bottom(); y += kCascadeStep) {
        for (int x = corners.left(); x <= corners.right(); x += kCascadeStep) {
            if (!Covers(QPoint(x, y), taken))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

} // namespace

QPoint CascadePosition(const QRect& area, QSize size, QPoint first, std::optional<QPoint> last,
                       std::span<const QPoint> taken) {
    const QRect corners = Corners(area, size);
    const QPoint start =
        last && area.contains(*last) ? NextStep(*last, corners) : Clamped(first, corners);
    // The cascade goes on past clocks already there; it may come round to its start
    // before it has seen every place, so a grid of all places is the last resort.
    const int places = (corners.width() / kCascadeStep + 1) * (corners.height() / kCascadeStep + 1);
    QPoint candidate = start;
    for (int i = 0; i < places; ++i) {
        if (!Covers(candidate, taken))
            return candidate;
        candidate = NextStep(candidate, corners);
    }
    return FirstFreeGridPlace(corners, taken).value_or(start);
}
