#pragma once

#include "citydata.h"
#include "projection.h"

#include <QString>

#include <optional>
#include <vector>

// The map position under the pointer, in whole degrees (longitude west positive), for a
// map `mapWidth` pixels wide in `view`.
struct PointerPosition {
    int latDeg = 0;
    int lonDeg = 0;
};
PointerPosition PointerToLatLon(int x, int y, int mapWidth, MapView view);

// The database city nearest to the position, counting |dlat| + |dlon| in whole degrees
// (not wrapped at 180); only cities closer than 16 count, and of equally near ones the
// earlier wins.
std::optional<std::size_t> NearestCity(const PointerPosition& position,
                                       const std::vector<TCityItem>& cities);

// The tip: the city's name, a carriage return, and its time at the clock tick `tickNow`
// ("ddd d, t" with the date shown, else "t").
QString MouseTipText(const TCityItem& city, TDateTime tickNow, bool showDate);
