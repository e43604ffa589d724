#pragma once

#include "citydata.h"
#include "datetime.h"

#include <QString>

#include <optional>

// A change of a city's clocks: when it happens and by how much.
struct ClockChange {
    qint64 utcSeconds = 0;       // the first second of the new offset (Unix time)
    int offsetBeforeSeconds = 0; // the UTC offsets on either side
    int offsetAfterSeconds = 0;
};

// The city's next change of UTC offset after the UTC instant and within a year of it,
// from the tz database where the city has a zone the system knows, else from the city's
// own daylight-saving rule; none when its offset stays the same all that year.
std::optional<ClockChange> NextClockChange(const CityZone& city, TDateTime utc);

// "clocks go forward 1 h on Sun 29 Mar 2026, 02:00", with the local time the clocks
// show when they change; "none" for no change.
QString ClockChangeText(const std::optional<ClockChange>& change);

// The city's time against the user's own (offsets in seconds east of UTC): "+12 h",
// "−3:30 h" or "same time", followed by ", tomorrow" or ", yesterday" when the city's date
// at the UTC instant is not the user's.
QString TimeDifferenceText(int cityOffsetSeconds, int ownOffsetSeconds, TDateTime utc);

// The city's UTC offset at the instant, in seconds.
int CityOffsetSeconds(const CityZone& city, TDateTime utc);

// The offset of the machine's own local time now, in seconds.
int OwnOffsetSeconds();

// The zone as a person reads it: "NZDT, UTC+13:00", or "UTC-03:00" alone where the zone
// has no abbreviation of letters.
QString ZoneText(const CityZone& city, TDateTime utc);
