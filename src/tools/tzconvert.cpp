/*
 * Converts a local date and time in one city to another city's clock by way of UTC, and notices
 * times that the clocks skip or repeat. CityLocalToUtc guesses the instant from the city's offsets
 * just before and just after the chosen time. It keeps the guesses that show the chosen time on
 * the city's clock. ConvertCityDateTime then reads both cities' clocks at that instant. The text
 * functions format the result and explain skipped or repeated times. Times are TDateTime values
 * counted in days, and kOneSecond is the unit of every comparison.
 */
#include "tzconvert.h"

#include "dateformat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The city's offset from UTC at an instant, to the whole second: both times come from
// the same instant, so anything finer is the rounding of the arithmetic.
TDateTime Offset(const CityZone& city, TDateTime utc) {
    // For example, arithmetic that gives 3599.9999 seconds for a city an hour ahead of UTC is read
    // as exactly 3600 seconds.
    return static_cast<TDateTime>(RoundHalfEven((CityTimeAtUtc(city, utc) - utc) / kOneSecond)) *
           kOneSecond;
}

bool ShowsLocal(const CityZone& city, TDateTime utc, TDateTime local) {
    // Half a second of tolerance absorbs the rounding of day fractions.
    return std::fabs(CityTimeAtUtc(city, utc) - local) < kOneSecond / 2;
}

} // namespace

// A clock change near `local` is framed by the offsets a day either side of it; every
// instant that shows `local` has one of the two.
LocalInstant CityLocalToUtc(const CityZone& city, TDateTime local) {
    // Take a spring-forward night where the clocks jump from 02:00 at +1h to 03:00 at +2h. For
    // 02:30, before is 01:30 UTC, which shows 03:30, and after is 00:30 UTC, which shows 01:30.
    // Neither shows 02:30, so the time is Skipped and before is used.
    const TDateTime before = local - Offset(city, local - 1);
    const TDateTime after = local - Offset(city, local + 1);
    std::vector<TDateTime> matches;
    for (TDateTime candidate : {before, after}) {
        if (ShowsLocal(city, candidate, local))
            matches.push_back(candidate);
    }
    if (matches.empty())
        return {before, LocalTimeKind::Skipped};
    // With an unchanged offset both guesses are the same instant. On a fall-back night from +2h to
    // +1h, 02:30 gives 00:30 and 01:30 UTC, and both show 02:30, so the time is Repeated and the
    // earlier instant is taken.
    const bool twice = matches.size() == 2 && std::fabs(matches[0] - matches[1]) >= kOneSecond / 2;
    return {std::min(matches.front(), matches.back()),
            twice ? LocalTimeKind::Repeated : LocalTimeKind::Unique};
}

Conversion ConvertCityDateTime(const CityZone& from, const CityZone& to, TDateTime chosen) {
    const LocalInstant instant = CityLocalToUtc(from, chosen);
    return {chosen, CityTimeAtUtc(from, instant.utc), CityTimeAtUtc(to, instant.utc), instant.kind};
}

QString ConvertedTimeText(const Conversion& conversion) {
    QString text = FormatDateTime(QStringLiteral("hh:nn AM/PM"), conversion.to);
    // Day numbers are compared, so a conversion that crosses midnight in either direction adds the
    // weekday and date.
    if (DayNumber(conversion.to) != DayNumber(conversion.chosen))
        text += FormatDateTime(QStringLiteral("\", \"dddd d mmmm yyyy"), conversion.to);
    return text;
}

QString ConversionNote(const Conversion& conversion) {
    const QString chosen = FormatDateTime(QStringLiteral("hh:nn AM/PM"), conversion.chosen);
    switch (conversion.kind) {
    case LocalTimeKind::Skipped:
        return QStringLiteral("The clocks go forward over %1 on that day; converted as %2.")
            .arg(chosen, FormatDateTime(QStringLiteral("hh:nn AM/PM"), conversion.from));
    case LocalTimeKind::Repeated:
        return QStringLiteral("%1 comes twice on that day as the clocks go back; converted "
                              "at its first occurrence.")
            .arg(chosen);
    case LocalTimeKind::Unique:
        break;
    }
    return {};
}

QString ConvertCityTime(TDateTime timeOfDay, long long date, const TCityItem* from,
                        const TCityItem* to) {
    if (from == nullptr || to == nullptr)
        return {};
    // The day number and the fraction add into one TDateTime: day 45000 with 0.5 is noon of that
    // day.
    const TDateTime chosen = static_cast<TDateTime>(date) + timeOfDay;
    return ConvertedTimeText(ConvertCityDateTime(*from, *to, chosen));
}

QString ConvertCityTime(TDateTime timeOfDay, const TCityItem* from, const TCityItem* to,
                        TDateTime now) {
    // A missing "to" city is checked by the overload called below.
    if (from == nullptr)
        return {};
    // The date is the "from" city's own current date, which can differ from the machine's date
    // near midnight.
    return ConvertCityTime(timeOfDay, DayNumber(CityLocalTime(*from, now)), from, to);
}
