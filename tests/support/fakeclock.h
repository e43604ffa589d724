#pragma once

#include "clock.h"

// A fixed clock that is the current clock for its lifetime.
class FakeClock final : public FixedClock {
public:
    explicit FakeClock(TDateTime utc, QTimeZone zone = QTimeZone::utc())
        : FixedClock(utc, std::move(zone)) {
        SetCurrentClock(this);
    }
    ~FakeClock() override { SetCurrentClock(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
};
