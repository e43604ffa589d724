/*
 * Converts between TDateTime day counts and calendar dates and clock times through a
 * whole-millisecond count. Values are clamped to years 1 to 9999, rounded half to even to the
 * millisecond, and floor-divided into a day number and a time of day. Day numbers become civil
 * dates by arithmetic on 400-year eras counted from 1 March.
 */
#include "datetime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    // Rounds toward negative infinity: FloorDiv(-1, 7) is -1 where C++ division gives 0.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days from 1 January 1970 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
long long DaysFromCivil(int year, int month, int day) {
    // January and February count as the end of the previous year so the leap day falls last; mp is
    // the month index from March, with March as 0.
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = FloorDiv(y, 400);
    const long long yoe = y - era * 400;
    const long long mp = (month + 9) % 12;
    // Day within the March-based year: May, mp 2, starts at (153*2+2)/5 = 61, after March's 31
    // days and April's 30.
    const long long doy = (153 * mp + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count from 1 March of year 0 to 1 January 1970.
    return era * 146097 + doe - 719468;
}

CalendarDate CivilFromDays(long long days) {
    days += 719468;
    const long long era = FloorDiv(days, 146097);
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// 1 January of year 1 and the end of 31 December 9999: moments outside the calendar
// are taken as its nearest end, so no date arithmetic leaves its range.
constexpr double kFirstDay = -693593.0;
constexpr double kEndOfLastDay = 2958465.0 + 86399999.0 / 86400000.0;

long long TotalMSecs(TDateTime value) {
    // NaN would pass through std::clamp unchanged, so it is replaced with 0 first.
    if (std::isnan(value))
        value = 0.0;
    value = std::clamp(value, kFirstDay, kEndOfLastDay);
    return RoundHalfEven(value * static_cast<double>(kMSecsPerDay));
}

} // namespace

long long RoundHalfEven(double value) {
    // Adding and taking away 1.5 * 2^52 rounds in the FPU's own mode, nearest with ties
    // to even: exact for every value below 2^51, and far cheaper than floor and compare.
    constexpr double kMagic = 6755399441055744.0;
    // Larger magnitudes, NaN and infinities take the slower floor-based path below.
    if (std::fabs(value) < 2251799813685248.0)
        return static_cast<long long>((value + kMagic) - kMagic);
    constexpr double kLimit = 9223372036854775807.0; // 2^63, the first double past the type
    if (std::isnan(value))
        return 0;
    if (value >= kLimit)
        return std::numeric_limits<long long>::max();
    if (value < -kLimit)
        return std::numeric_limits<long long>::min();
    const double lower = std::floor(value);
    const double fraction = value - lower;
    auto result = static_cast<long long>(lower);
    // Rounds up past one half, or at exactly one half when the floor is odd: 2.5 stays 2 and 3.5
    // gives 4.
    if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0)))
        ++result;
    return result;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return (month == 2 && IsLeapYear(year)) ? 29 : kLengths[month - 1];
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    // DaysFromCivil counts from 1970; adding kUnixEpochDays shifts the count to start from 30
    // December 1899.
    return static_cast<TDateTime>(DaysFromCivil(year, month, day) + kUnixEpochDays);
}

TDateTime EncodeDate(int year, int month, int day) {
    return TryEncodeDate(year, month, day).value_or(0.0);
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    const long long ms = ((hour * 60LL + minute) * 60LL + second) * 1000LL + msec;
    return static_cast<double>(ms) / static_cast<double>(kMSecsPerDay);
}

TDateTime EncodeDateTime(const CalendarDate& date, const ClockTime& time) {
    return EncodeDate(date.year, date.month, date.day) +
           EncodeTime(time.hour, time.minute, time.second, time.msec);
}

long long DayNumber(TDateTime value) {
    return FloorDiv(TotalMSecs(value), kMSecsPerDay);
}

CalendarDate DecodeDate(TDateTime value) {
    // DayNumber counts from 1899, so the epoch offset is taken away before the 1970-based civil
    // conversion.
    return CivilFromDays(DayNumber(value) - kUnixEpochDays);
}

ClockTime DecodeTime(TDateTime value) {
    // Milliseconds since that day's midnight, never negative because DayNumber floors: 0.75 gives
    // 64800000 ms, 18:00.
    const long long ms = TotalMSecs(value) - DayNumber(value) * kMSecsPerDay;
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
            static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

int DayOfTheWeek(TDateTime value) {
    // Day 0, 30 December 1899, was a Saturday.
    return static_cast<int>((DayNumber(value) % 7 + 7 + 5) % 7) + 1;
}

int DayOfTheWeek(int year, int month, int day) {
    return DayOfTheWeek(EncodeDate(year, month, day));
}
