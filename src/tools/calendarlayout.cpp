/*
 * Lays out the year view as positioned texts for each month: a month name, seven weekday heads and
 * one text per day, with today's date given its own kind. Each month's block is placed by its
 * column and row in the four-column grid, and the days run left to right from the weekday of the
 * first of the month. TypedYear and SteppedYear keep the shown year inside the range
 * IsCalendarYear accepts.
 */
#include "calendarlayout.h"

#include "datetime.h"
#include "numbers.h"

using namespace CalendarGeometry;

namespace {

// 1 = Sunday ... 7 = Saturday.
int SundayFirstWeekday(int year, int month, int day) {
    // Shifts DayOfTheWeek's value one place modulo 7: a 7 becomes 1, and any other n becomes n +
    // 1.
    return DayOfTheWeek(year, month, day) % 7 + 1;
}

// The locale's short names are Monday first.
QString WeekdayHead(int sundayFirstDay, const DateLocale& locale) {
    // Maps Sunday-first onto the Monday-first list: Sunday (1) gives index 6, Monday (2) gives
    // index 0; only the first two characters are kept.
    return locale.shortDayNames[static_cast<std::size_t>((sundayFirstDay + 5) % 7)].left(2);
}

} // namespace

bool IsCalendarYear(int year) {
    return year >= kFirstCalendarYear && year <= kLastCalendarYear;
}

std::vector<CalendarText> MonthLayout(int month, int year, long long today,
                                      const DateLocale& locale) {
    // Month 6, for example, lands in column 1 and row 1, so left is 8 + 160 + 10 = 178 and y is 30
    // + 140 + 2 = 172.
    const int column = (month - 1) % kMonthColumns;
    const int row = Div(month - 1, kMonthColumns);
    // Half a day width is added so that left is the centre of the first day column, because day
    // texts are positioned by their centre.
    const int left = kLeftMargin + kMonthWidth * column + kDayWidth / 2;
    int y = kTopMargin + kMonthHeight * row + 2;

    std::vector<CalendarText> texts;
    // The name sits 8 pixels left of the first centre and 20 above the weekday heads; its x is a
    // left edge, not a centre.
    texts.push_back({CalendarText::Kind::MonthName,
                     locale.longMonthNames[static_cast<std::size_t>(month - 1)], left - 8, y - 20});
    for (int day = 1; day <= 7; ++day) {
        texts.push_back({CalendarText::Kind::WeekdayHead, WeekdayHead(day, locale),
                         left + (day - 1) * kDayWidth, y});
    }

    const long long firstDay = DayNumber(EncodeDate(year, month, 1));
    int weekday = SundayFirstWeekday(year, month, 1);
    // Day 1 starts in its own weekday's column, so the first week row may begin partway across.
    int x = left + (weekday - 1) * kDayWidth;
    y += kDayHeight;
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const bool isToday = firstDay + day - 1 == today;
        texts.push_back({isToday ? CalendarText::Kind::Today : CalendarText::Kind::Day,
                         QString::number(day), x, y});
        x += kDayWidth;
        // After a Saturday (7) the next day goes to a new row at the left column.
        if (weekday == 7) { // a new week begins on Sunday
            y += kDayHeight;
            x = left;
        }
        weekday = weekday % 7 + 1;
    }
    return texts;
}

std::vector<CalendarText> YearLayout(int year, long long today, const DateLocale& locale) {
    std::vector<CalendarText> texts;
    for (int month = 1; month <= 12; ++month) {
        const std::vector<CalendarText> monthTexts = MonthLayout(month, year, today, locale);
        texts.insert(texts.end(), monthTexts.begin(), monthTexts.end());
    }
    return texts;
}

std::optional<int> TypedYear(QStringView text) {
    const int year = ParseWholeNumber(text);
    if (!IsCalendarYear(year))
        return std::nullopt;
    return year;
}

std::optional<int> SteppedYear(int year, int step) {
    // The sum is taken in long long so that a large step cannot overflow int; 9999 + 1 gives
    // 10000, which is out of range and yields none.
    const long long stepped = static_cast<long long>(year) + step;
    if (stepped < kFirstCalendarYear || stepped > kLastCalendarYear)
        return std::nullopt;
    return static_cast<int>(stepped);
}
