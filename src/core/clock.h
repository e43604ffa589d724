#pragma once

#include "datetime.h"

#include <QTimeZone>

// The one source of "what time is it". The system clock serves the running program;
// a test installs its own to run at a chosen moment or across a DST change.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TDateTime NowUtc() const = 0;
    // Days to add to the machine's local time to get UTC, as in effect now
    // (negative east of Greenwich).
    virtual TDateTime UtcBias() const = 0;
    TDateTime NowLocal() const { return NowUtc() - UtcBias(); }
};

// The operating system's clock and time zone; its UtcBias is platform code.
class SystemClock final : public Clock {
public:
    TDateTime NowUtc() const override;
    TDateTime UtcBias() const override;
};

// A clock standing still at a chosen UTC moment, in a chosen time zone: for drawing the
// map as it looks at another moment, and for tests.
class FixedClock : public Clock {
public:
    explicit FixedClock(TDateTime utc, QTimeZone zone = QTimeZone::systemTimeZone());
    void SetUtc(TDateTime utc) { utc_ = utc; }
    TDateTime NowUtc() const override { return utc_; }
    TDateTime UtcBias() const override;

private:
    TDateTime utc_;
    QTimeZone zone_;
    bool isUtc_;
};

const Clock& CurrentClock();
// nullptr restores the system clock. The clock must outlive its use. Returns the clock
// that was current (nullptr for the system clock), for the caller to put back.
const Clock* SetCurrentClock(const Clock* clock);

// Makes a clock the current one until the scope ends, on every way out; then the clock
// that was current before is current again.
class ClockScope {
public:
    explicit ClockScope(const Clock* clock) : previous_(SetCurrentClock(clock)) {}
    ~ClockScope() { SetCurrentClock(previous_); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    const Clock* previous_;
};

// The machine's local time now.
TDateTime Now();

// Clock faces, map labels and lists show the time this far ahead (about half a second),
// so a display that ticks a little late never shows the second that has just gone.
inline constexpr double kDisplayLead = 5.8e-6;
