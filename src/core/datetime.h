#pragma once

#include <optional>

// A point in time as days since 30 December 1899 00:00; the fraction is the time of
// day (one hour = 1/24). UTC offsets and the daylight-saving hour are added in days.
using TDateTime = double;

inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kOneHour = 1.0 / 24.0;
inline constexpr double kOneMinute = 1.0 / 1440.0;
inline constexpr double kOneSecond = 1.0 / 86400.0;
inline constexpr long long kMSecsPerDay = 86'400'000;

// Days between 30 December 1899 and 1 January 1970.
inline constexpr int kUnixEpochDays = 25569;

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); beyond the range of
// long long the nearest end of it, NaN 0.
long long RoundHalfEven(double value);

// Integer division toward zero, as everywhere in this program where "div" is meant.
constexpr int Div(int a, int b) {
    return a / b;
}

bool IsLeapYear(int year);
// The real length of a month (29 days for February in leap years); 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

// Years 1 to 9999 of the proleptic Gregorian calendar.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
// For dates known to be valid; an invalid date gives 0.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
TDateTime EncodeDateTime(const CalendarDate& date, const ClockTime& time);

// Both round to the nearest millisecond first, so a time a hair before midnight
// decodes as 00:00 of the next day in both. A moment before year 1 or after 9999 (or
// NaN) decodes as the nearest end of the calendar (NaN as 0).
CalendarDate DecodeDate(TDateTime value);
ClockTime DecodeTime(TDateTime value);

// Whole days of the value after that rounding: the calendar day as a number.
long long DayNumber(TDateTime value);

// ISO weekday: 1 = Monday ... 7 = Sunday.
int DayOfTheWeek(TDateTime value);
int DayOfTheWeek(int year, int month, int day);
