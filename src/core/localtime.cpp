#include "localtime.h"

#include "clock.h"
#include "zonetime.h"

namespace {

// February has 28 days here in every year: rule dates never fall on 29 February.
int RuleMonthLength(int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (month >= 1 && month <= 12) ? kLengths[month - 1] : 0;
}

// A rule's date as a day number. "Fifth" and "Sixth" mean the last occurrence of the
// month: the fifth where the month has one, else the fourth, which every month holds.
// So a rule such as "last Sunday of October" holds in every year.
std::optional<long long> RuleDay(int n, int weekday, int month, int year) {
    const int wanted = n > 5 ? 5 : n;
    auto date = NthWeekdayOfMonth(wanted, weekday, month, year);
    if (!date && wanted == 5)
        date = NthWeekdayOfMonth(4, weekday, month, year);
    if (!date)
        return std::nullopt;
    return DayNumber(*date);
}

bool RuleIsComplete(const DstRule& r) {
    return r.dst != 0 && r.weekno != 0 && r.dayofweek != 0 && r.month != 0 && r.weekno1 != 0 &&
           r.dayofweek1 != 0 && r.month1 != 0;
}

bool InPeriod(const DstRule& rule, TDateTime t) {
    const int year = DecodeDate(t).year;
    const auto start = RuleDay(rule.weekno, rule.dayofweek, rule.month, year);
    const auto end = RuleDay(rule.weekno1, rule.dayofweek1, rule.month1, year);
    if (!start || !end)
        return false; // a rule with no date this year does not apply
    const long long day = DayNumber(t);
    if (rule.month1 >= rule.month)
        return day >= *start && day <= *end;
    // Southern hemisphere: the period that began last year, or the one that ends next year.
    return day <= *end || day >= *start;
}

} // namespace

TDateTime UtcBias() {
    return CurrentClock().UtcBias();
}

std::optional<TDateTime> NthWeekdayOfMonth(int n, int weekday, int month, int year) {
    const int length = RuleMonthLength(month);
    if (n < 1 || year < 1 || year > 9999)
        return std::nullopt;
    int count = 0;
    for (int day = 1; day <= length; ++day) {
        if (DayOfTheWeek(year, month, day) == weekday && ++count == n)
            return EncodeDate(year, month, day) + 2 * kOneHour;
    }
    return std::nullopt;
}

TDateTime ApplyDaylightSaving(const DstRule& rule, TDateTime t) {
    if (!RuleIsComplete(rule))
        return t;
    return InPeriod(rule, t) ? t + kOneHour : t;
}

TDateTime CityTimeAtUtc(const CityZone& city, TDateTime utc) {
    if (const std::optional<int> offset = ZoneOffsetSeconds(city.zone, utc))
        return utc + *offset * kOneSecond;
    return ApplyDaylightSaving(city, utc + city.tzd);
}

TDateTime CityLocalTime(const CityZone& city, TDateTime now) {
    return CityTimeAtUtc(city, now + UtcBias());
}
