#pragma once

#include "datetime.h"

#include <QString>

// What the one-second clock loop acts on. The map scene both programs show
// implements it; tests record the calls.
class ClockLoopHost {
public:
    virtual ~ClockLoopHost() = default;
    virtual bool IsMinimised() const = 0;
    virtual bool WallpaperMode() const = 0;
    virtual bool ShowUtc() const = 0;
    virtual bool ShowTimes() const = 0;
    virtual bool RendererBusy() const = 0;
    virtual bool MapReady() const = 0;
    virtual void FirstTick() = 0;
    virtual void RunShadingPass(TDateTime tickNow) = 0;
    virtual void DrawView(TDateTime tickNow) = 0;
    virtual void WriteWallpaper(TDateTime tickNow) = 0;
    // The tray's duty of the tick: balloon countdown, or the tooltip of the two texts.
    virtual void UpdateTray(TDateTime tickNow, const QString& shortTime,
                            const QString& longDate) = 0;
};

// Decides, once a second, when the expensive shading pass runs (at second 50 of every
// fifth minute, five minutes after the last pass, or on request), when the map view is
// redrawn (when the shown minute is not the one last drawn, or on request) and when the
// wallpaper is written (at second 2 of every minute with city times shown, else of every
// fifth minute, or on request).
//
// A tick serves what fell due since the tick before, not only what is due at its own
// second: the timer can skip or repeat a second, come late on a busy machine, and a
// machine resumed from suspend or a clock set by hand jumps. A jump shades and redraws
// at once.
class ClockLoop {
public:
    // Commands never draw: they set these, and the next tick serves them.
    bool RebuildRequested = false;
    bool RedrawRequested = false;
    bool WallpaperRequested = false;

    // One tick at the machine's local time `now`.
    void Tick(ClockLoopHost& host, TDateTime now);

    TDateTime TickNow() const { return tickNow_; }
    const QString& ShortTimeText() const { return shortTime_; }
    const QString& LongDateText() const { return longDate_; }

private:
    // Seconds of the shown time, counted from TDateTime's day 0.
    using Seconds = long long;

    bool ShadingDue(Seconds now, bool jumped) const;
    bool WallpaperDue(ClockLoopHost& host, Seconds now) const;

    bool init_ = false;
    Seconds previous_ = 0;   // the shown second of the tick before
    Seconds lastPass_ = -1;  // when the last shading pass ran, -1 for never
    Seconds lastDrawn_ = -1; // the minute (in seconds) the view was last drawn for
    TDateTime tickNow_ = 0;
    QString shortTime_;
    QString longDate_;
};
