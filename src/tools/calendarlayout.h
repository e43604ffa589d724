#pragma once

#include "datelocale.h"

#include <QString>

#include <optional>
#include <vector>

// The year at a glance: twelve months in four columns and three rows, each a row of
// two-letter weekday heads from Sunday and up to six week rows of days. Positions are
// pixels on the calendar's drawing surface.
namespace CalendarGeometry {
inline constexpr int kLeftMargin = 8;
inline constexpr int kTopMargin = 30;
inline constexpr int kMonthWidth = 160;
inline constexpr int kMonthHeight = 140;
inline constexpr int kDayWidth = kMonthWidth / 8;   // 20
inline constexpr int kDayHeight = kMonthHeight / 8; // 17
inline constexpr int kMonthColumns = 4;
} // namespace CalendarGeometry

// The years the calendar can show.
inline constexpr int kFirstCalendarYear = 1;
inline constexpr int kLastCalendarYear = 9999;
bool IsCalendarYear(int year);

// One text of the calendar.
struct CalendarText {
    enum class Kind { MonthName, WeekdayHead, Day, Today };
    Kind kind;
    QString text;
    int x; // the left edge of a month name; the centre of every other text
    int y; // the top
};

// The texts of one month; `today` is the day number (DayNumber) of today's date.
std::vector<CalendarText> MonthLayout(int month, int year, long long today,
                                      const DateLocale& locale);
// The texts of the twelve months of a year.
std::vector<CalendarText> YearLayout(int year, long long today, const DateLocale& locale);

// A typed year: a whole number from 1 to 9999; none for other text (and for 0).
std::optional<int> TypedYear(QStringView text);
// The year `step` years on; none when that leaves the years the calendar can show.
std::optional<int> SteppedYear(int year, int step);
