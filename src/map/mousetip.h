#pragma once

#include "citydata.h"
#include "projection.h"

#include <QString>

#include <optional>
#include <vector>

// The map position under the pointer in degrees (longitude west positive), for a map
// `mapWidth` pixels wide in `view`.
struct PointerPosition {
    double latDeg = 0;
    double lonDeg = 0;
};
PointerPosition PointerToLatLon(int x, int y, int mapWidth, MapView view);

// Degrees of arc between two places on the globe.
double ArcDegrees(double lat1, double lon1, double lat2, double lon2);

// The database city nearest to the position on the globe; only cities closer than
// kTipReachDegrees count, and of equally near ones the earlier wins.
inline constexpr double kTipReachDegrees = 12.0;
std::optional<std::size_t> NearestCity(const PointerPosition& position,
                                       const std::vector<TCityItem>& cities);

// The tip, its lines parted by carriage returns: the city's name; its weekday, date and
// time at the clock tick `tickNow` ("Mon 14 Dec, 1:48 PM"); its zone's abbreviation and
// UTC offset ("NZDT, UTC+13:00"), or the offset alone where the zone has no
// abbreviation of letters; its sunrise and sunset that day ("Sunrise 07:12, sunset
// 16:03", "Polar day", "Polar night").
QString MouseTipText(const TCityItem& city, TDateTime tickNow);
