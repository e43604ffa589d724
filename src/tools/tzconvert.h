#pragma once

#include "citydata.h"
#include "datetime.h"
#include "localtime.h"

#include <QString>

#include <optional>

// How a city's local date and time maps onto UTC.
enum class LocalTimeKind {
    Unique,   // one instant
    Skipped,  // in the gap where the clocks go forward: no instant shows it
    Repeated, // in the hour the clocks go back: two instants show it
};

// The instant a city's local time stands for. A repeated time is its first occurrence;
// a skipped time is read with the offset in force before the gap, so it lands as far
// past the gap as it lay into it (02:30 on a spring-forward night is 03:30).
struct LocalInstant {
    TDateTime utc = 0;
    LocalTimeKind kind = LocalTimeKind::Unique;
};
LocalInstant CityLocalToUtc(const CityZone& city, TDateTime local);

// A local date and time in one city as the local time in another.
struct Conversion {
    TDateTime chosen = 0; // the "from" city's date and time as given
    TDateTime from = 0;   // the "from" city's clock at that instant (differs when skipped)
    TDateTime to = 0;     // the "to" city's clock at that instant
    LocalTimeKind kind = LocalTimeKind::Unique;
};
Conversion ConvertCityDateTime(const CityZone& from, const CityZone& to, TDateTime chosen);

// The converted time as the converter shows it: "hh:mm AM/PM", followed by the weekday
// and date when it falls on another date than the chosen one
// ("09:00 PM, Monday 1 July 2024").
QString ConvertedTimeText(const Conversion& conversion);

// A sentence on a chosen time that the clocks skip or show twice; empty otherwise.
QString ConversionNote(const Conversion& conversion);

// The converted time of `timeOfDay` (a fraction of a day) on `date` (a day number, as
// DayNumber gives) in the "from" city; empty when either city is missing.
QString ConvertCityTime(TDateTime timeOfDay, long long date, const TCityItem* from,
                        const TCityItem* to);

// The same on the "from" city's current date at the machine's local time `now`.
QString ConvertCityTime(TDateTime timeOfDay, const TCityItem* from, const TCityItem* to,
                        TDateTime now);
