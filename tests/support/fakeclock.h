#pragma once

#include "clock.h"

// A fixed clock that is the current clock for its lifetime; the clock that was current
// before is current again after it.
class FakeClock final : public FixedClock {
public:
    explicit FakeClock(TDateTime utc, QTimeZone zone = QTimeZone::utc())
        : FixedClock(utc, std::move(zone)), previous_(SetCurrentClock(this)) {}
    ~FakeClock() override { SetCurrentClock(previous_); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

private:
    const Clock* previous_;
};
