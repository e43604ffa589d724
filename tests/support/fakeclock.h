#pragma once

#include "clock.h"

#include <QDateTime>
#include <QTimeZone>

// A clock standing at a chosen UTC moment in a chosen time zone; installs itself as the
// current clock for its lifetime.
class FakeClock final : public Clock {
public:
    explicit FakeClock(TDateTime utc, QTimeZone zone = QTimeZone::utc())
        : utc_(utc), zone_(std::move(zone)), isUtc_(zone_ == QTimeZone::utc()) {
        SetCurrentClock(this);
    }
    ~FakeClock() override { SetCurrentClock(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void SetUtc(TDateTime utc) { utc_ = utc; }
    TDateTime NowUtc() const override { return utc_; }
    TDateTime UtcBias() const override {
        if (isUtc_)
            return 0.0;
        return -zone_.offsetFromUtc(ToQDateTime(utc_)) / 86400.0;
    }

    static QDateTime ToQDateTime(TDateTime utc) {
        const auto ms = static_cast<qint64>(std::llround((utc - kUnixEpochDays) * 86400000.0));
        return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    }

private:
    TDateTime utc_;
    QTimeZone zone_;
    bool isUtc_;
};
