#include "suntimes.h"

#include "localtime.h"
#include "sun.h"

#include <algorithm>
#include <cmath>

namespace {

// Ten minutes between samples: the sun's altitude is smooth, and no place has a sunrise
// and a sunset closer together than that except where the sun only grazes the horizon.
constexpr double kStep = 10.0 / 1440.0;
constexpr double kHalfSecond = 0.5 / 86400.0;

double AboveHorizon(const TCityItem& city, TDateTime utc) {
    return SunAltitudeDeg(ComputeSunPosition(utc), city.lat, city.lon) - kSunsetAltitudeDeg;
}

// The UTC instant at which the city's clocks show `local`: the offset is read twice, so
// a date that begins just after a clock change still gets the offset of that date.
TDateTime UtcOfLocal(const TCityItem& city, TDateTime local) {
    TDateTime utc = local - (CityTimeAtUtc(city, local) - local);
    utc = local - (CityTimeAtUtc(city, utc) - utc);
    return utc;
}

// The crossing between a and b, where the sign of AboveHorizon changes.
TDateTime Crossing(const TCityItem& city, TDateTime a, TDateTime b) {
    const bool upAtA = AboveHorizon(city, a) > 0;
    while (b - a > kHalfSecond) {
        const TDateTime mid = (a + b) / 2;
        if ((AboveHorizon(city, mid) > 0) == upAtA)
            a = mid;
        else
            b = mid;
    }
    return (a + b) / 2;
}

} // namespace

SunDay SunDayOf(const TCityItem& city, TDateTime localDate) {
    const TDateTime start = UtcOfLocal(city, localDate);
    const TDateTime end = UtcOfLocal(city, localDate + 1);
    SunDay day;
    const int steps = std::max(1, static_cast<int>(std::ceil((end - start) / kStep)));
    const double step = (end - start) / steps;
    TDateTime previous = start;
    bool up = AboveHorizon(city, start) > 0;
    const bool upAtStart = up;
    TDateTime upSince = start;
    for (int i = 1; i <= steps; ++i) {
        const TDateTime t = i == steps ? end : start + i * step;
        const bool upNow = AboveHorizon(city, t) > 0;
        if (upNow != up) {
            const TDateTime crossing = Crossing(city, previous, t);
            if (upNow) {
                if (!day.sunriseUtc)
                    day.sunriseUtc = crossing;
                upSince = crossing;
            } else {
                day.sunsetUtc = crossing;
                day.dayLength += crossing - upSince;
            }
            up = upNow;
        }
        previous = t;
    }
    if (up)
        day.dayLength += end - upSince;
    if (!day.sunriseUtc && !day.sunsetUtc)
        day.kind = upAtStart ? SunDay::Kind::PolarDay : SunDay::Kind::PolarNight;
    if (day.sunriseUtc)
        day.sunriseLocal = CityTimeAtUtc(city, *day.sunriseUtc);
    if (day.sunsetUtc)
        day.sunsetLocal = CityTimeAtUtc(city, *day.sunsetUtc);
    return day;
}

SunDay SunDayAt(const TCityItem& city, TDateTime utc) {
    return SunDayOf(city, std::floor(CityTimeAtUtc(city, utc)));
}

QString SunClockText(const std::optional<TDateTime>& local) {
    if (!local)
        return QStringLiteral("--:--");
    // A moment that rounds up to midnight is shown as the last minute of its date.
    const long long minutes =
        std::min(1439LL, std::llround((*local - std::floor(*local)) * 1440.0));
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString DayLengthText(double days) {
    const long long minutes = std::llround(days * 1440.0);
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString SunLineText(const SunDay& day) {
    switch (day.kind) {
    case SunDay::Kind::PolarDay:
        return QStringLiteral("Polar day");
    case SunDay::Kind::PolarNight:
        return QStringLiteral("Polar night");
    default:
        return QStringLiteral("Sunrise %1, sunset %2, daylight %3")
            .arg(SunClockText(day.sunriseLocal), SunClockText(day.sunsetLocal),
                 DayLengthText(day.dayLength));
    }
}
