#pragma once

#include "datetime.h"

// Where the sun stands overhead, in radians; longitude west positive.
struct SunPosition {
    double declinationRad = 0;
    double longitudeRad = 0;
};

// The sun at a UTC instant: declination and the sub-solar longitude from the apparent
// longitude and the equation of time of the NOAA solar calculator (after Meeus), good
// to about 0.01 degree in this century. The longitude lies in (-pi, pi].
SunPosition ComputeSunPosition(TDateTime utc);

// The equation of time at a UTC instant, in minutes: apparent minus mean solar time.
double EquationOfTimeMinutes(TDateTime utc);

// The altitude of the sun's centre where sunrise and sunset tables put the horizon:
// standard refraction and the sun's radius, so the day is a little more than half.
inline constexpr double kSunsetAltitudeDeg = -0.833;

// The sun's altitude above the horizon at a point (degrees, longitude west positive).
double SunAltitudeDeg(const SunPosition& sun, double latDeg, double lonWestDeg);

struct LatLonRad {
    double lat = 0;
    double lon = 0;
};

// The point at angular distance `distance` from (lat0, lon0) along `azimuth`, radians.
LatLonRad GreatCirclePoint(double distance, double azimuth, double lon0, double lat0);
