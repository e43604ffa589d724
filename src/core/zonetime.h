#pragma once

#include "datetime.h"

#include <QString>

#include <optional>

// The UTC offset, in seconds, of an IANA time zone ("America/New_York") at a UTC
// instant, from the system's tz database; none when the system does not know the zone
// or the instant lies outside the years 1 to 9999. Each zone's offset is kept until its
// next transition, so a clock that asks every second costs a lookup, not a zone search.
std::optional<int> ZoneOffsetSeconds(const QString& zoneId, TDateTime utc);

// The zone's abbreviation at a UTC instant ("NZDT", "CET"), or empty where the system
// does not know the zone or has only a number for it ("+13", "-03"): no abbreviation is
// better than a second spelling of the offset.
QString ZoneAbbreviation(const QString& zoneId, TDateTime utc);

// True when the system's tz database knows the zone.
bool IsKnownZone(const QString& zoneId);

// What a zone's year looks like as a standard offset and a yearly daylight-saving rule,
// for a city that keeps its zone: the rule is what the program falls back on where the
// system lacks the zone. A year with one change, a shift other than an hour or more
// than two changes gives the standard offset in the middle of the year and no DST.
struct ZoneYearRule {
    int standardOffsetSeconds = 0;
    int dst = 0;
    int weekno = 0, dayofweek = 0, month = 0;    // start: occurrence (5 = last), weekday, month
    int weekno1 = 0, dayofweek1 = 0, month1 = 0; // end
};
std::optional<ZoneYearRule> ZoneYearRuleOf(const QString& zoneId, int year);
