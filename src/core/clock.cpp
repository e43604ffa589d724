#include "clock.h"

#include <QDateTime>

namespace {
const Clock* g_clock = nullptr;
}

TDateTime SystemClock::NowUtc() const {
    const auto ms = QDateTime::currentMSecsSinceEpoch();
    return static_cast<double>(ms) / static_cast<double>(kMSecsPerDay) + kUnixEpochDays;
}

const Clock& CurrentClock() {
    static const SystemClock system;
    return g_clock ? *g_clock : system;
}

void SetCurrentClock(const Clock* clock) {
    g_clock = clock;
}

TDateTime Now() {
    return CurrentClock().NowLocal();
}
