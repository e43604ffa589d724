/*
 * Turns a UTC TDateTime into the sun's position with one series, ComputeSolarTerms, which both
 * ComputeSunPosition and EquationOfTimeMinutes call, so the two agree for any instant.
 * SunAltitudeDeg takes a SunPosition and a place and gives the altitude by the spherical cosine
 * rule. GreatCirclePoint stands apart: it walks an angular distance along an azimuth from a start
 * point, all in radians.
 */
#include "sun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

namespace {

// Days since 30 December 1899 to Julian days.
constexpr double kJulianDayOfDayZero = 2'415'018.5;
constexpr double kJ2000 = 2'451'545.0;

double Deg(double rad) {
    return rad * 180.0 / std::numbers::pi;
}
double Rad(double deg) {
    return deg * std::numbers::pi / 180.0;
}

// The NOAA solar calculator's quantities for one instant, in degrees.
struct SolarTerms {
    double declinationDeg = 0;
    double equationOfTimeMinutes = 0;
};

SolarTerms ComputeSolarTerms(TDateTime utc) {
    // For example, 12:00 UTC on 1 January 2000 is day 36526.5; adding 2415018.5 gives 2451545.0,
    // so t is 0.
    const double t = (utc + kJulianDayOfDayZero - kJ2000) / 36525.0; // Julian centuries
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double m = Rad(meanAnomaly);
    const double centre = std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(2 * m) * (0.019993 - 0.000101 * t) + std::sin(3 * m) * 0.000289;
    const double node = Rad(125.04 - 1934.136 * t);
    const double apparentLongitude = meanLongitude + centre - 0.00569 - 0.00478 * std::sin(node);
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = Rad(meanObliquity + 0.00256 * std::cos(node));

    SolarTerms terms;
    terms.declinationDeg = Deg(std::asin(std::sin(obliquity) * std::sin(Rad(apparentLongitude))));
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double l0 = Rad(meanLongitude);
    // Converts the angle to degrees, then to minutes at 4 minutes a degree (1440 minutes for 360
    // degrees).
    terms.equationOfTimeMinutes = 4.0 * Deg(y * std::sin(2 * l0) - 2 * eccentricity * std::sin(m) +
                                            4 * eccentricity * y * std::sin(m) * std::cos(2 * l0) -
                                            0.5 * y * y * std::sin(4 * l0) -
                                            1.25 * eccentricity * eccentricity * std::sin(2 * m));
    return terms;
}

} // namespace

SunPosition ComputeSunPosition(TDateTime utc) {
    const SolarTerms terms = ComputeSolarTerms(utc);
    // For example, 18:00 UTC gives 0.75, and (0.75 * 24 - 12) * 15 is 90 degrees west before the
    // equation-of-time shift.
    const double dayFraction = utc - std::floor(utc);
    // The sun is overhead where apparent solar time is noon: at 12:00 UTC it stands west
    // of Greenwich by the equation of time (4 minutes a degree).
    double longitudeDeg = (dayFraction * 24 - 12) * 15 + terms.equationOfTimeMinutes / 4;
    // The raw value spans [-180, 180) plus at most a few degrees from the equation of time, so one
    // wrap brings it into (-180, 180].
    if (longitudeDeg > 180)
        longitudeDeg -= 360;
    else if (longitudeDeg <= -180)
        longitudeDeg += 360;
    SunPosition sun;
    sun.declinationRad = Rad(terms.declinationDeg);
    sun.longitudeRad = Rad(longitudeDeg);
    return sun;
}

double EquationOfTimeMinutes(TDateTime utc) {
    return ComputeSolarTerms(utc).equationOfTimeMinutes;
}

double SunAltitudeDeg(const SunPosition& sun, double latDeg, double lonWestDeg) {
    const double lat = Rad(latDeg);
    const double hourAngle = Rad(lonWestDeg) - sun.longitudeRad;
    const double sinAltitude = std::sin(lat) * std::sin(sun.declinationRad) +
                               std::cos(lat) * std::cos(sun.declinationRad) * std::cos(hourAngle);
    // Clamping stops rounding from pushing the sine past ±1, where asin would give NaN.
    return Deg(std::asin(std::clamp(sinAltitude, -1.0, 1.0)));
}

LatLonRad GreatCirclePoint(double distance, double azimuth, double lon0, double lat0) {
    double a = distance;
    double b = azimuth;
    // A distance past pi reaches the same point the short way in the opposite direction: 4 rad at
    // azimuth 1 becomes about 2.28 rad at azimuth about 4.14.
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
    if (p.lon > std::numbers::pi)
        p.lon -= kTwoPi;
    if (p.lon < -std::numbers::pi)
        p.lon += kTwoPi;
    return p;
}
