/*
 * Finds where the sun stands overhead at a UTC instant with a simple almanac. It also finds the
 * point reached along a great circle from a start point. DrawTwilightMask traces the terminator
 * with the second function, one azimuth step at a time.
 */
#include "sun.h"

#include "projection.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

SunPosition ComputeSunPosition(TDateTime utc) {
    const CalendarDate date = DecodeDate(utc);
    const double dayFraction = utc - std::floor(utc);
    // Roughly the day of the year times 0.0172 (about 2π/365), so x makes one turn a year; 1
    // January gives (0 + 10 + 1) × 0.0172 ≈ 0.19, and a declination of about −0.40 rad.
    const double x = ((date.month - 1) * 30.4 + 10 + date.day) * 0.0172;
    SunPosition sun;
    sun.declinationRad = -0.409 * std::cos(x);
    // The equation of time, in degrees as it stands (not scaled to hours).
    const double equation = 0.13 * std::sin(x) + 0.156 * std::sin(2 * x);
    // Noon UTC gives 0 degrees less the equation; 18:00 UTC gives +90, the sun a quarter turn
    // west.
    sun.longitudeRad = DegToRad((dayFraction * 24 - 12) * 15 - equation);
    if (sun.longitudeRad > kTwoPi)
        sun.longitudeRad -= kTwoPi;
    return sun;
}

LatLonRad GreatCirclePoint(double distance, double azimuth, double lon0, double lat0) {
    double a = distance;
    double b = azimuth;
    // Past half a circle the same point is nearer the other way round, so the azimuth turns by π
    // and the distance becomes 2π − a.
    if (a > std::numbers::pi) {
        b += std::numbers::pi;
        a = kTwoPi - a;
        if (b > kTwoPi)
            b -= kTwoPi;
    }
    // The 1e-12 keeps the square roots away from zero at the poles.
    const double m = std::sin(lat0) * std::cos(a) + std::cos(b) * std::cos(lat0) * std::sin(a);
    LatLonRad p;
    p.lat = std::atan(m / std::sqrt(1 - m * m + 1e-12));
    const double h =
        (std::cos(a) - std::sin(lat0) * std::sin(p.lat)) / (std::cos(lat0) * std::cos(p.lat));
    const double d = std::numbers::pi / 2 - std::atan(h / std::sqrt(1 - h * h + 1e-12));
    p.lon = b < std::numbers::pi ? lon0 - d : lon0 + d;
    // Brings the longitude back into −π..π after lon0 ± d.
    if (p.lon > std::numbers::pi)
        p.lon -= kTwoPi;
    if (p.lon < -std::numbers::pi)
        p.lon += kTwoPi;
    return p;
}
