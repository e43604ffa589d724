/*
 * Turns the stored view number into a centre longitude and a column shift, and converts
 * west-positive longitude and north-positive latitude into pixel columns and rows. The offset and
 * the shift agree: 90 degrees is width / 4, and 200 degrees is 10 * width / 18.
 */
#include "projection.h"

#include "datetime.h"

#include <numbers>

MapView MapViewFromSetting(int value) {
    switch (value) {
    case 1:
        return MapView::America;
    case 2:
        return MapView::Australasia;
    default:
        return MapView::Europe;
    }
}

int ViewOffsetDeg(MapView view) {
    switch (view) {
    case MapView::America:
        return 90;
    case MapView::Australasia:
        return 200;
    default:
        return 0;
    }
}

int ViewShiftPixels(MapView view, int width) {
    switch (view) {
    case MapView::America:
        return width / 4;
    case MapView::Australasia:
        return 10 * width / 18;
    default:
        return 0;
    }
}

MapGeometry MapGeometry::For(int width, int height, MapView view) {
    MapGeometry g;
    g.width = width;
    g.height = height;
    g.halfW = width / 2;
    g.halfH = height / 2;
    g.scaleX = g.halfW / 180.0;
    g.scaleY = g.halfH / 90.0;
    g.offsetDeg = ViewOffsetDeg(view);
    return g;
}

int MapGeometry::LonToX(double lonDeg) const {
    // With a width of 2048, scaleX is about 5.689. In the America view, longitude -180 gives 2560,
    // which wraps to 512. Only x > width wraps, so x == width is kept.
    auto x = static_cast<int>(RoundHalfEven(halfW - (lonDeg - offsetDeg) * scaleX));
    if (x > width)
        x -= width;
    return x;
}

int MapGeometry::LatToY(double latDeg) const {
    return static_cast<int>(RoundHalfEven(halfH - latDeg * scaleY));
}

double DegToRad(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return radians == 0.0 ? 1e-8 : radians;
}

double RadToDeg(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
