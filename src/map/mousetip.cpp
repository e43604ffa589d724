/*
 * Converts a pointer position on the map into latitude and longitude, picks the nearest database
 * city, and builds the text of its hover tip. PointerToLatLon's result is what NearestCity
 * searches from, and the index it returns selects the city passed to MouseTipText.
 */
#include "mousetip.h"

#include "dateformat.h"
#include "localtime.h"
#include "suntimes.h"
#include "zonechange.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Longitude, west positive, at the map's left edge; longitudes fall by one pixel's worth per
// column to the right.
double LeftEdgeLonDeg(MapView view) {
    switch (view) {
    case MapView::America:
        return 270;
    case MapView::Australasia:
        return 20;
    default:
        return 180;
    }
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

PointerPosition PointerToLatLon(int x, int y, int mapWidth, MapView view) {
    // The same step serves both axes. For a width of 2048, y = 512 gives latitude 0.
    const double degreesPerPixel = 360.0 / mapWidth;
    PointerPosition p;
    p.latDeg = 90 - y * degreesPerPixel;
    p.lonDeg = LeftEdgeLonDeg(view) - x * degreesPerPixel;
    // For x within the map a single wrap is enough. For example, America at x = 0 gives 270, which
    // wraps to -90.
    if (p.lonDeg > 180)
        p.lonDeg -= 360;
    if (p.lonDeg < -180)
        p.lonDeg += 360;
    return p;
}

double ArcDegrees(double lat1, double lon1, double lat2, double lon2) {
    // The haversine form: exact for the short distances a pointer is from a city.
    const double dLat = Radians(lat2 - lat1);
    const double dLon = Radians(lon2 - lon1);
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(Radians(lat1)) *
                                                           std::cos(Radians(lat2)) *
                                                           std::pow(std::sin(dLon / 2), 2);
    // Clamping to 1 keeps asin defined when rounding pushes sqrt(a) just past 1.
    return 2 * std::asin(std::min(1.0, std::sqrt(a))) * 180.0 / std::numbers::pi;
}

std::optional<std::size_t> NearestCity(const PointerPosition& position,
                                       const std::vector<TCityItem>& cities) {
    // Starting at the reach means a city must be strictly closer to be found; an empty list
    // returns nullopt.
    double best = kTipReachDegrees;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const double distance =
            ArcDegrees(position.latDeg, position.lonDeg, cities[i].lat, cities[i].lon);
        if (distance < best) {
            best = distance;
            found = i;
        }
    }
    return found;
}

QString MouseTipText(const TCityItem& city, TDateTime tickNow) {
    // All three time-dependent lines are worked out from this one UTC value.
    const TDateTime utc = tickNow + UtcBias();
    const TDateTime local = CityTimeAtUtc(city, utc);
    return city.name + QChar(13) + FormatDateTime(QStringLiteral("ddd d mmm, t"), local) +
           QChar(13) + ZoneText(city, utc) + QChar(13) + SunLineText(SunDayAt(city, utc));
}
