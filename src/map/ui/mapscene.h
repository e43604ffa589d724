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
#include <memory>

class EarlyShading;
class QTimer;

// What the program showing a scene adds to its clock loop. A duty left unset is not done:
// the screen saver sets none of them.
struct MapSceneDuties {
    // No view is drawn while minimised, nor is the map shaded unless a wallpaper needs it.
    std::function<bool()> minimised;
    std::function<bool()> wallpaperOn;
    std::function<void()> firstTick;
    std::function<void(TDateTime tickNow)> writeWallpaper;
    // Every tick, with the short time and the long date the tray shows.
    std::function<void(TDateTime tickNow, const QString& shortTime, const QString& longDate)>
        updateTray;
};

// The live world map of both programs: the shaded map, the view drawn from it with the
// date, the sun and the cities, and the one-second clock loop that keeps both up to date.
// The main window shows it as a 2:1 map of the width it picks; the screen saver draws it
// fitted to a surface of any shape. Whatever shows the view repaints on ViewDrawn().
class MapScene : public QObject, private ClockLoopHost {
    Q_OBJECT
public:
    explicit MapScene(QObject* parent = nullptr);
    ~MapScene() override;

    void SetDuties(MapSceneDuties duties);
    // The map images decoded meanwhile on a thread of their own; the first pass takes them.
    void SetEarlyShading(std::unique_ptr<EarlyShading> early);

    // The view is a 2:1 map `width` pixels wide.
    void SetMapWidth(int width);
    // The view covers a surface of any shape from now on: the map in its own proportions
    // cropped or letterboxed as "Letterbox Map" is stored, its fonts scaled down on a
    // surface narrower than the screen. `surfaceSize` is asked by FitSurface().
    void DrawFitted(std::function<QSize()> surfaceSize);
    // Sizes the view to the whole surface and asks the next tick to shade and draw it.
    void FitSurface();

    // Brings in the options the settings component loaded.
    void UseOptions(const LoadedOptions& options);
    void SetViewOptions(const MapViewOptions& options);
    void SetFonts(const FontWithColour& cityFont, const FontWithColour& dateFont);

    // Starts the one-second timer with a shading pass and a drawing at its first tick.
    void Start();
    void Stop();
    bool Running() const;
    // The clock loop's tick (public: tests drive it with an injected clock).
    void TimerTimer();
    void RequestRebuildAndRedraw();

    ClockLoop& Loop() { return loop_; }
    const ShadedMapRenderer& Renderer() const { return renderer_; }
    const Raster& View() const { return view_; }
    const MapViewOptions& ViewOptions() const { return options_; }
    // The options a view of the last pass is drawn with: the shading is the pass's.
    MapViewOptions DrawOptions() const;
    bool ShowsTimes() const { return showTimes_; }
    // Whether a shading pass has been made, so there is a map to draw.
    bool MapReady() const override { return mapReady_; }
    QSize MapSize() const { return {view_.Width(), view_.Height()}; }
    // How the map fits a surface it is drawn fitted to: covering it or letterboxed.
    MapFit Fit() const { return fit_; }
    // What the fonts are drawn at: below 1 on a surface narrower than the screen.
    double FontScale() const { return fontScale_; }
    // The last view drawn; it shares the scene's picture, so copy it to keep it.
    QImage Image() const;

signals:
    void ViewDrawn();
    // The day image cannot be loaded: the map cannot be shown.
    void Failed(const QString& reason);

private:
    // ClockLoopHost
    bool IsMinimised() const override;
    bool WallpaperMode() const override;
    bool ShowUtc() const override { return options_.showUtc; }
    bool ShowTimes() const override { return showTimes_; }
    bool RendererBusy() const override { return renderer_.Busy(); }
    void FirstTick() override;
    void RunShadingPass(TDateTime tickNow) override;
    void DrawView(TDateTime tickNow) override;
    void WriteWallpaper(TDateTime tickNow) override;
    void UpdateTray(TDateTime tickNow, const QString& shortTime, const QString& longDate) override;

    // Whether the early pass stood in for this one.
    bool TakeEarlyShading(TDateTime tickNow);

    ShadedMapRenderer renderer_;
    std::unique_ptr<EarlyShading> early_;
    Raster view_;
    ClockLoop loop_;
    MapSceneDuties duties_;
    QTimer* timer_ = nullptr;
    std::function<QSize()> surfaceSize_; // set when drawn fitted to a surface
    MapViewOptions options_;
    FontWithColour cityFont_;
    FontWithColour dateFont_;
    bool showTimes_ = true;
    bool mapReady_ = false;
    double fontScale_ = 1.0;
    MapFit fit_ = MapFit::Cover;
};
