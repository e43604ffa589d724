#pragma once

#include "datetime.h"

#include <QString>

// What the one-second clock loop acts on. The main window (and the screen saver)
// implement it; tests record the calls.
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

// Decides, once a second, when the expensive shading pass runs (second 50 of every
// fifth minute, or on request), when the map view is redrawn (second 0, or on request)
// and when the wallpaper is written (second 2 of every minute with city times shown,
// else of every fifth minute, or on request).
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
    bool init_ = false;
    TDateTime tickNow_ = 0;
    QString shortTime_;
    QString longDate_;
};
