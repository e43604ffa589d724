#include "mapcrop.h"

#include <algorithm>
#include <cmath>

namespace {

// `length` * `numerator` / `denominator`, rounded, never below one pixel.
int Scaled(int length, int numerator, int denominator) {
    const double scaled = static_cast<double>(length) * numerator / denominator;
    return std::max(1, static_cast<int>(std::lround(scaled)));
}

// The screen's width over its height against the map's, without dividing.
bool WiderThanMap(QSize map, QSize screen) {
    return static_cast<qint64>(screen.width()) * map.height() >
           static_cast<qint64>(screen.height()) * map.width();
}

// The map at the screen's width or height, whichever makes it cover the screen.
MapCrop Cover(QSize map, QSize screen) {
    MapCrop crop;
    crop.scaledMap =
        WiderThanMap(map, screen)
            ? QSize(screen.width(), Scaled(screen.width(), map.height(), map.width()))
            : QSize(Scaled(screen.height(), map.width(), map.height()), screen.height());
    // What overflows is cut off evenly: the odd pixel of an odd overflow goes at the end.
    const QSize overflow = crop.scaledMap - screen;
    crop.shown = QRect(QPoint(overflow.width() / 2, overflow.height() / 2), screen);
    crop.target = QRect(QPoint(0, 0), screen);
    return crop;
}

// The map at the screen's width or height, whichever keeps it whole, centred.
MapCrop Letterbox(QSize map, QSize screen) {
    MapCrop crop;
    crop.scaledMap =
        WiderThanMap(map, screen)
            ? QSize(Scaled(screen.height(), map.width(), map.height()), screen.height())
            : QSize(screen.width(), Scaled(screen.width(), map.height(), map.width()));
    crop.scaledMap = crop.scaledMap.boundedTo(screen);
    const QSize bars = screen - crop.scaledMap;
    crop.shown = QRect(QPoint(0, 0), crop.scaledMap);
    crop.target = QRect(QPoint(bars.width() / 2, bars.height() / 2), crop.scaledMap);
    return crop;
}

} // namespace

MapFit MapFitFromSetting(int value) {
    return value == static_cast<int>(MapFit::Letterbox) ? MapFit::Letterbox : MapFit::Cover;
}

QRectF MapCrop::Source(QSize map) const {
    if (scaledMap.isEmpty())
        return {};
    const double sx = static_cast<double>(map.width()) / scaledMap.width();
    const double sy = static_cast<double>(map.height()) / scaledMap.height();
    return {shown.x() * sx, shown.y() * sy, shown.width() * sx, shown.height() * sy};
}

MapCrop CropMap(QSize map, QSize screen, MapFit fit) {
    if (map.isEmpty() || screen.isEmpty())
        return {};
    return fit == MapFit::Letterbox ? Letterbox(map, screen) : Cover(map, screen);
}
