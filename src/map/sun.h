#pragma once

#include "datetime.h"

// Where the sun stands overhead, in radians; longitude west positive.
struct SunPosition {
    double declinationRad = 0;
    double longitudeRad = 0;
};

// The sun at a UTC instant (a simple almanac: good to a degree or so, plenty for a map).
SunPosition ComputeSunPosition(TDateTime utc);

struct LatLonRad {
    double lat = 0;
    double lon = 0;
};

// The point at angular distance `distance` from (lat0, lon0) along `azimuth`, radians.
LatLonRad GreatCirclePoint(double distance, double azimuth, double lon0, double lat0);
