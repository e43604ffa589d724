#include "clockloop.h"

#include "clock.h"
#include "dateformat.h"
#include "localtime.h"

#include <cmath>

namespace {

using Seconds = long long;

constexpr Seconds kMinute = 60;
constexpr Seconds kShadingPeriod = 5 * kMinute;
constexpr Seconds kShadingSecond = 50; // a pass ready before the minute that shows it
constexpr Seconds kWallpaperSecond = 2;
// Longer than any late tick; a forward step larger than this is a jump.
constexpr Seconds kLongestGap = 2 * kMinute;
// A clock kept in step by the network may step back a little; more is a jump.
constexpr Seconds kLongestStepBack = 2;

// The whole second a clock face shows: milliseconds rounded, then cut, as when the time
// is decoded for display.
Seconds ToSeconds(TDateTime t) {
    const auto msecs = static_cast<Seconds>(std::floor(t * 86400000.0 + 0.5));
    return msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0);
}

Seconds FloorDiv(Seconds a, Seconds b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

// Whether a moment `offset` seconds into a period of `period` seconds lies in
// (from, to].
bool Crossed(Seconds from, Seconds to, Seconds period, Seconds offset) {
    return FloorDiv(to - offset, period) > FloorDiv(from - offset, period);
}

} // namespace

bool ClockLoop::ShadingDue(Seconds now, bool jumped) const {
    if (jumped || Crossed(previous_, now, kShadingPeriod, kShadingSecond))
        return true;
    // A pass missed while minimised, busy or between ticks is made up.
    return lastPass_ >= 0 && now - lastPass_ >= kShadingPeriod;
}

bool ClockLoop::WallpaperDue(ClockLoopHost& host, Seconds now) const {
    const Seconds period = host.ShowTimes() ? kMinute : kShadingPeriod;
    return Crossed(previous_, now, period, kWallpaperSecond);
}

void ClockLoop::Tick(ClockLoopHost& host, TDateTime now) {
    tickNow_ = now + kDisplayLead;
    const TDateTime shown = host.ShowUtc() ? tickNow_ + UtcBias() : tickNow_;
    const Seconds second = ToSeconds(shown);
    if (!init_) {
        host.FirstTick();
        init_ = true;
        // As if the loop had run a second earlier: this tick serves its own second.
        previous_ = second - 1;
        lastDrawn_ = FloorDiv(previous_, kMinute) * kMinute;
    }
    const bool jumped = previous_ - second > kLongestStepBack || second - previous_ > kLongestGap;
    if (jumped) {
        RebuildRequested = true;
        WallpaperRequested = WallpaperRequested || host.WallpaperMode();
    }
    const bool minimised = host.IsMinimised();

    const QString shortTime = FormatDateTime(QStringLiteral("t"), shown);
    if (shortTime != shortTime_ || longDate_.isEmpty())
        longDate_ = FormatDateTime(QStringLiteral("dddddd"), shown);
    shortTime_ = shortTime;

    if ((host.WallpaperMode() || !minimised) && (ShadingDue(second, jumped) || RebuildRequested)) {
        const bool requested = RebuildRequested;
        RebuildRequested = false;
        if (!host.RendererBusy()) {
            host.RunShadingPass(tickNow_);
            lastPass_ = second;
            // A requested pass redraws at once; a scheduled one waits for the minute.
            RedrawRequested = RedrawRequested || requested;
        }
    }
    const Seconds minute = FloorDiv(second, kMinute) * kMinute;
    if (!minimised && (minute != lastDrawn_ || RedrawRequested) && host.MapReady()) {
        RedrawRequested = false;
        lastDrawn_ = minute;
        host.DrawView(tickNow_);
    }
    if (host.WallpaperMode() && (WallpaperDue(host, second) || WallpaperRequested) &&
        host.MapReady()) {
        WallpaperRequested = false;
        host.WriteWallpaper(tickNow_);
    }
    previous_ = second;
    host.UpdateTray(tickNow_, shortTime_, longDate_);
}
