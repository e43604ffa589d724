#pragma once

#include "clockloop.h"
#include "mapcrop.h"
#include "mapview.h"
#include "options.h"
#include "raster.h"
#include "shading.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <functional>

class QTimer;

// The screen saver's map: the shaded world with the stored cities, at the size of
// whatever shows it, kept up to date by the main program's clock loop without its tray,
// balloon and wallpaper duties. Whatever shows it repaints on ViewDrawn().
class SaverScene : public QObject, public ClockLoopHost {
    Q_OBJECT
public:
    // `surfaceSize` gives the size in pixels of what shows the map, asked whenever the
    // settings size the map.
    explicit SaverScene(std::function<QSize()> surfaceSize, QObject* parent = nullptr);
    ~SaverScene() override;

    // Brings in the options the settings component loaded.
    void UseOptions(const LoadedOptions& options);
    // Starts the one-second timer with a shading pass and a drawing at its first tick.
    void Start();
    void Stop();
    void TimerTimer();

    ClockLoop& Loop() { return loop_; }
    const MapViewOptions& ViewOptions() const { return options_; }
    bool ShowsTimes() const { return showTimes_; }
    QSize MapSize() const { return {view_.Width(), view_.Height()}; }
    // How the 2:1 map fits the surface: covering it or letterboxed, never stretched.
    MapFit Fit() const { return fit_; }
    // What the fonts are drawn at: below 1 on a surface narrower than the screen.
    double FontScale() const { return fontScale_; }
    // The last view drawn; it shares the scene's picture, so copy it to keep it.
    QImage Image() const;
    bool Running() const;

    // ClockLoopHost
    bool IsMinimised() const override { return false; }
    bool WallpaperMode() const override { return false; }
    bool ShowUtc() const override { return options_.showUtc; }
    bool ShowTimes() const override { return showTimes_; }
    bool RendererBusy() const override { return renderer_.Busy(); }
    bool MapReady() const override { return mapReady_; }
    void FirstTick() override {}
    void RunShadingPass(TDateTime tickNow) override;
    void DrawView(TDateTime tickNow) override;
    void WriteWallpaper(TDateTime) override {}
    void UpdateTray(TDateTime, const QString&, const QString&) override {}

    // Sizes the map to the whole surface (the main window's stored size does not count
    // here) and asks the next tick to shade and draw it.
    void DoWindowSize(int sizeIndex);
    void RequestRebuildAndRedraw();

signals:
    void ViewDrawn();
    // The day image cannot be loaded: the screen saver cannot go on.
    void Failed(const QString& reason);

private:
    std::function<QSize()> surfaceSize_;
    ShadedMapRenderer renderer_;
    Raster view_;
    ClockLoop loop_;
    QTimer* timer_ = nullptr;
    MapViewOptions options_;
    FontWithColour cityFont_;
    FontWithColour dateFont_;
    bool showTimes_ = true;
    bool mapReady_ = false;
    double fontScale_ = 1.0;
    MapFit fit_ = MapFit::Cover;
};
