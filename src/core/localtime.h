#pragma once

#include "datetime.h"

#include <QString>

#include <optional>

// A city's daylight-saving rule: observed when dst is 1; it starts on the weekno-th
// dayofweek (1 = Monday ... 7 = Sunday) of month and ends on the weekno1-th dayofweek1
// of month1. Occurrences 5 and 6 ("Fifth", "Sixth") mean the last one of the month.
// Any field 0 means no daylight saving.
struct DstRule {
    int dst = 0;
    int weekno = 0;
    int dayofweek = 0;
    int month = 0;
    int weekno1 = 0;
    int dayofweek1 = 0;
    int month1 = 0;
    friend bool operator==(const DstRule&, const DstRule&) = default;
};

// What a city's local time depends on: its IANA time zone where it has one, else its
// standard offset from UTC and its daylight-saving rule.
struct CityZone : DstRule {
    TDateTime tzd = 0; // offset of standard time from UTC, in days (hours / 24)
    QString zone;      // IANA zone id ("Europe/Paris"); empty for a city with its own rule
};

// Days to add to the machine's local time to get UTC, now (from the current clock).
TDateTime UtcBias();

// The n-th given weekday of the month at 02:00. February counts 28 days in every year,
// so there is no date for a fifth weekday that would fall on 29 February, nor for
// n < 1, a sixth occurrence, a weekday outside 1..7 or a month outside 1..12.
std::optional<TDateTime> NthWeekdayOfMonth(int n, int weekday, int month, int year);

// t (a city's standard local time), plus one hour when t's calendar date lies in the
// rule's period; both end days count entirely.
TDateTime ApplyDaylightSaving(const DstRule& rule, TDateTime t);

// The city's local time at a UTC instant. A city whose zone the system's tz database
// knows gets that zone's time, exact around every clock change; any other city its
// standard offset and daylight-saving rule.
TDateTime CityTimeAtUtc(const CityZone& city, TDateTime utc);

// The city's local time for the machine's local time `now`.
TDateTime CityLocalTime(const CityZone& city, TDateTime now);
