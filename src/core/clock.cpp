/*
 * A process-wide pointer chooses between a clock a test installed and a static system clock, and
 * Now reads local time through whichever is current.
 */
#include "clock.h"

#include <QDateTime>

#include <utility>

namespace {
const Clock* g_clock = nullptr;
}

TDateTime SystemClock::NowUtc() const {
    const auto ms = QDateTime::currentMSecsSinceEpoch();
    return static_cast<double>(ms) / static_cast<double>(kMSecsPerDay) + kUnixEpochDays;
}

FixedClock::FixedClock(TDateTime utc, QTimeZone zone)
    : utc_(utc), zone_(std::move(zone)), isUtc_(zone_ == QTimeZone::utc()) {}

TDateTime FixedClock::UtcBias() const {
    if (isUtc_) // no zone lookup: tests run this millions of times
        return 0.0;
    const auto ms = static_cast<qint64>(
        RoundHalfEven((utc_ - kUnixEpochDays) * static_cast<double>(kMSecsPerDay)));
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    // Qt gives seconds east of UTC, so negating and dividing by 86400 gives the days local time is
    // behind UTC: UTC+2 gives -7200/86400, about -0.083.
    return -zone_.offsetFromUtc(at) / 86400.0;
}

const Clock& CurrentClock() {
    static const SystemClock system;
    return g_clock ? *g_clock : system;
}

const Clock* SetCurrentClock(const Clock* clock) {
    return std::exchange(g_clock, clock);
}

TDateTime Now() {
    return CurrentClock().NowLocal();
}
