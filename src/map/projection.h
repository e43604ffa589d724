#pragma once

// The equirectangular projection of a target of W x H pixels in one of the three views.
// Longitudes are degrees west positive (74 is 74 deg W), latitudes north positive.

enum class MapView { Europe = 0, America = 1, Australasia = 2 };

// A stored view number; anything unknown is the Europe view.
MapView MapViewFromSetting(int value);
// Degrees west of Greenwich at the centre of the map.
int ViewOffsetDeg(MapView view);
// Columns by which the Greenwich-centred source images move right in this view.
int ViewShiftPixels(MapView view, int width);

struct MapGeometry {
    int width = 0;
    int height = 0;
    int halfW = 0;
    int halfH = 0;
    double scaleX = 0;
    double scaleY = 0;
    int offsetDeg = 0;

    static MapGeometry For(int width, int height, MapView view);
    int LonToX(double lonDeg) const;
    int LatToY(double latDeg) const;
};

// Degrees to radians, except that an exact 0 becomes 1e-8.
double DegToRad(double degrees);
double RadToDeg(double radians);
