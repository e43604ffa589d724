#pragma once

#include "citydata.h"
#include "datetime.h"

#include <QString>

#include <optional>

// Sunrise and sunset of one local date at a city: the moments the sun's centre crosses
// kSunsetAltitudeDeg, from the same solar formulas as the map's day and night.
struct SunDay {
    enum class Kind { Ordinary, PolarDay, PolarNight };
    Kind kind = Kind::Ordinary;
    // The first rising and the last setting of the date, as UTC and as the city's local
    // time. Near the polar circles a date may have one without the other.
    std::optional<TDateTime> sunriseUtc, sunsetUtc;
    std::optional<TDateTime> sunriseLocal, sunsetLocal;
    double dayLength = 0; // days the sun is up within the local date
};

// The city's local date `localDate` (a whole TDateTime day number, as EncodeDate gives).
SunDay SunDayOf(const TCityItem& city, TDateTime localDate);

// The local date the city has at the UTC instant.
SunDay SunDayAt(const TCityItem& city, TDateTime utc);

// "07:12", rounded to the minute; "--:--" for none.
QString SunClockText(const std::optional<TDateTime>& local);

// A day length as "HH:MM", up to "24:00".
QString DayLengthText(double days);

// One short line: "Sunrise 07:12, sunset 16:03, daylight 08:51", "Polar day" or
// "Polar night".
QString SunLineText(const SunDay& day);
