/*
 * Turns TDateTime day fractions into whole milliseconds, to aim the reminder timer and to round
 * the editor's proposed moment up to a five-minute mark.
 */
#include "reminderschedule.h"

#include <cmath>

namespace {

constexpr long long kMsPerMinute = 60'000;
constexpr long long kMinutesPerMark = 5;

long long MsOf(TDateTime value) {
    return std::llround(value * static_cast<double>(kMSecsPerDay));
}

} // namespace

long long MsUntilNextMinute(TDateTime utc) {
    const long long ms = MsOf(utc);
    // The second modulo keeps the offset in 0..59999 even when ms is negative: -1 gives 59999, so
    // the result is 1.
    const long long intoMinute = ((ms % kMsPerMinute) + kMsPerMinute) % kMsPerMinute;
    return kMsPerMinute - intoMinute;
}

long long MsUntil(TDateTime utc, TDateTime moment) {
    const long long ms = MsOf(moment) - MsOf(utc);
    return ms > 0 ? ms : 0;
}

TDateTime ProposedReminderMoment(TDateTime cityNow) {
    const long long minutes = MsOf(cityNow) / kMsPerMinute; // the minute that is running
    const long long mark = (minutes / kMinutesPerMark + 1) * kMinutesPerMark;
    return static_cast<double>(mark) * kOneMinute;
}
