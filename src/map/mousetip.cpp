#include "mousetip.h"

#include "dateformat.h"
#include "localtime.h"

#include <cstdlib>

namespace {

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

} // namespace

PointerPosition PointerToLatLon(int x, int y, int mapWidth, MapView view) {
    const double degreesPerPixel = 360.0 / mapWidth;
    PointerPosition p;
    p.latDeg = static_cast<int>(RoundHalfEven(90 - y * degreesPerPixel));
    p.lonDeg = static_cast<int>(RoundHalfEven(LeftEdgeLonDeg(view) - x * degreesPerPixel));
    if (p.lonDeg > 180)
        p.lonDeg -= 360;
    if (p.lonDeg < -180)
        p.lonDeg += 360;
    return p;
}

std::optional<std::size_t> NearestCity(const PointerPosition& position,
                                       const std::vector<TCityItem>& cities) {
    int best = 16;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const int distance =
            std::abs(position.latDeg - cities[i].lat) + std::abs(position.lonDeg - cities[i].lon);
        if (distance < best) {
            best = distance;
            found = i;
        }
    }
    return found;
}

QString MouseTipText(const TCityItem& city, TDateTime tickNow, bool showDate) {
    const TDateTime local = CityTimeAtUtc(city, tickNow + UtcBias());
    return city.name + QChar(13) +
           FormatDateTime(showDate ? QStringLiteral("ddd d, t") : QStringLiteral("t"), local);
}
