#include "clockloop.h"

#include "clock.h"
#include "dateformat.h"
#include "localtime.h"

void ClockLoop::Tick(ClockLoopHost& host, TDateTime now) {
    if (!init_) {
        host.FirstTick();
        init_ = true;
    }
    const bool minimised = host.IsMinimised();
    tickNow_ = now + kDisplayLead;
    const TDateTime shown = host.ShowUtc() ? tickNow_ + UtcBias() : tickNow_;
    const ClockTime time = DecodeTime(shown);
    const int s = time.second;
    const int n = time.minute;

    const QString shortTime = FormatDateTime(QStringLiteral("t"), shown);
    if (shortTime != shortTime_ || longDate_.isEmpty())
        longDate_ = FormatDateTime(QStringLiteral("dddddd"), shown);
    shortTime_ = shortTime;

    if ((host.WallpaperMode() || !minimised) && ((s == 50 && n % 5 == 0) || RebuildRequested)) {
        const bool requested = RebuildRequested;
        RebuildRequested = false;
        if (!host.RendererBusy()) {
            host.RunShadingPass(tickNow_);
            // A requested pass redraws at once; a scheduled one waits for the minute.
            RedrawRequested = RedrawRequested || requested;
        }
    }
    if (!minimised && (s == 0 || RedrawRequested) && host.MapReady()) {
        RedrawRequested = false;
        host.DrawView(tickNow_);
    }
    const bool wallpaperDue = s == 2 && (host.ShowTimes() || n % 5 == 0);
    if (host.WallpaperMode() && (wallpaperDue || WallpaperRequested) && host.MapReady()) {
        WallpaperRequested = false;
        host.WriteWallpaper(tickNow_);
    }
    host.UpdateTray(tickNow_, shortTime_, longDate_);
}
