#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

// How the map, twice as wide as high, fills a screen of another shape. It is never
// stretched: it either covers the screen, what overflows cut off evenly on both sides,
// or shows whole with black bars beside it.
enum class MapFit {
    Cover = 0,     // the whole screen; a screen narrower than 2:1 loses the far east and west
    Letterbox = 1, // the whole map; the screen keeps black bars
};

// A stored fit; anything unknown is Cover.
MapFit MapFitFromSetting(int value);

// Where a map goes on a screen, in whole pixels.
struct MapCrop {
    QSize scaledMap; // the whole map at the scale it is shown at
    QRect shown;     // the part of the scaled map that shows
    QRect target;    // where that part goes on the screen, the same size as `shown`

    // The part that shows in the map's own pixels.
    QRectF Source(QSize map) const;
};

// The crop of a `map` shown on a `screen` (both in pixels); empty for an empty size.
MapCrop CropMap(QSize map, QSize screen, MapFit fit);
