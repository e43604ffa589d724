/*
 * Owns the renderer, the view raster and a one-second QTimer, and serves as the ClockLoop's host.
 * Each timeout passes the current time and this scene to loop_.Tick. The first shading pass takes
 * the early thread's renderer when that pass still fits the tick. Otherwise it renders in place,
 * and on failure it stops the timer and emits Failed. Drawing takes the fitted path once
 * DrawFitted has set a surface size, and the plain 2:1 path otherwise.
 */
#include "mapscene.h"

#include "citytable.h"
#include "clock.h"
#include "earlyshading.h"
#include "fittedmapview.h"
#include "folders.h"
#include "mapfonts.h"
#include "mapsettings.h"
#include "settingsvalues.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// The font at `scale` of its size, never below a size that still draws letters.
FontWithColour Scaled(FontWithColour font, double scale) {
    // The font is only ever shrunk: at a scale of 1 or more it comes back unchanged.
    if (scale >= 1.0)
        return font;
    // A font set in points scales its point size and one set in pixels its pixel size; 9 pt at 0.4
    // gives 3.6, raised to 5, and 13 px at 0.5 truncates to 6, raised to 7. A font with neither
    // size is returned as it is.
    if (font.font.pointSizeF() > 0)
        font.font.setPointSizeF(std::max(5.0, font.font.pointSizeF() * scale));
    else if (font.font.pixelSize() > 0)
        font.font.setPixelSize(std::max(7, static_cast<int>(font.font.pixelSize() * scale)));
    return font;
}

} // namespace

MapScene::MapScene(QObject* parent)
    : QObject(parent), renderer_(ProgramFolder() + QStringLiteral("day.jpg"),
                                 ProgramFolder() + QStringLiteral("night.jpg")),
      timer_(new QTimer(this)) {
    // TimerTimer forwards each timeout to the loop with Now().
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &MapScene::TimerTimer);
    // Read before the settings component loads the rest.
    options_.dateAlignment = ReadSetting(Settings::DesktopDateTimePosition);
    options_.mapTimeFormat = ReadSetting(Settings::MapTimeFormat);
    // These defaults stand until UseOptions or SetFonts brings in the stored fonts.
    const MapFonts defaults = DefaultMapFonts();
    cityFont_ = defaults.windowCity;
    dateFont_ = defaults.mapDate;
}

MapScene::~MapScene() = default;

void MapScene::SetDuties(MapSceneDuties duties) {
    duties_ = std::move(duties);
}

void MapScene::SetEarlyShading(std::unique_ptr<EarlyShading> early) {
    early_ = std::move(early);
}

void MapScene::SetMapWidth(int width) {
    // The height is half the width, rounded down: 1001 gives 1001 by 500.
    view_.Resize(width, width / 2);
}

void MapScene::DrawFitted(std::function<QSize()> surfaceSize) {
    surfaceSize_ = std::move(surfaceSize);
    // The fit is read from the stored setting only here, not on each tick.
    fit_ = MapFitFromSetting(ReadSetting(Settings::LetterboxMap));
}

void MapScene::FitSurface() {
    // Without a surface callback the view keeps its current size.
    const QSize size = surfaceSize_ ? surfaceSize_() : MapSize();
    // A negative size from the callback is clamped to 0.
    view_.Resize(std::max(size.width(), 0), std::max(size.height(), 0));
    // A preview shows the whole screen's map in small, labels and all.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // A 480-pixel surface on a 1920-pixel screen gives 0.25. A surface at least as wide as the
    // screen gives 1, and so does a missing screen or an empty surface.
    fontScale_ = screenWidth > 0 && size.width() > 0
                     ? std::min(1.0, static_cast<double>(size.width()) / screenWidth)
                     : 1.0;
    RequestRebuildAndRedraw();
}

void MapScene::UseOptions(const LoadedOptions& options) {
    // SetViewOptions also passes the stored view and shading on to the renderer.
    SetViewOptions(WithStoredOptions(options_, options));
    showTimes_ = options.showTimes;
    SetFonts(options.fonts.windowCity, options.fonts.mapDate);
}

void MapScene::SetViewOptions(const MapViewOptions& options) {
    options_ = options;
    renderer_.SetView(options_.view);
    renderer_.SetShading(options_.shading);
}

void MapScene::SetFonts(const FontWithColour& cityFont, const FontWithColour& dateFont) {
    cityFont_ = cityFont;
    dateFont_ = dateFont;
}

void MapScene::Start() {
    // Both flags are set first, so the first tick both rebuilds and redraws.
    RequestRebuildAndRedraw();
    timer_->start();
}

void MapScene::Stop() {
    timer_->stop();
}

bool MapScene::Running() const {
    return timer_->isActive();
}

void MapScene::TimerTimer() {
    loop_.Tick(*this, Now());
}

void MapScene::RequestRebuildAndRedraw() {
    // These are only flags; the loop acts on them on a later tick.
    loop_.RebuildRequested = true;
    loop_.RedrawRequested = true;
}

MapViewOptions MapScene::DrawOptions() const {
    MapViewOptions options = options_;
    options.shading = renderer_.Shading();
    return options;
}

QImage MapScene::Image() const {
    // The QImage wraps view_'s pixels without copying them, so it is valid only while view_ keeps
    // its buffer.
    return QImage(view_.Data(), view_.Width(), view_.Height(), view_.Stride(),
                  QImage::Format_BGR888);
}

bool MapScene::IsMinimised() const {
    // An unset duty reads as not minimised.
    return duties_.minimised && duties_.minimised();
}

bool MapScene::WallpaperMode() const {
    return duties_.wallpaperOn && duties_.wallpaperOn();
}

void MapScene::FirstTick() {
    if (duties_.firstTick)
        duties_.firstTick();
}

bool MapScene::TakeEarlyShading(TDateTime tickNow) {
    if (!early_)
        return false;
    // Take joins the early thread, so the first pass may wait here for it to finish.
    std::optional<ShadedMapRenderer> prepared = early_->Take(renderer_.View(), renderer_.Shading());
    const bool serves = prepared && EarlyPassServes(early_->ShadedFor(), tickNow);
    // The early renderer replaces the scene's own even when its pass is too old, so the pass below
    // runs on it.
    if (prepared)
        renderer_ = std::move(*prepared);
    // Dropped after one try, so no later pass waits on the early thread.
    early_.reset();
    if (serves)
        mapReady_ = true;
    return serves;
}

void MapScene::RunShadingPass(TDateTime tickNow) {
    if (TakeEarlyShading(tickNow))
        return;
    // A false return is fatal: stopping the timer ends the ticks, and Failed carries the
    // renderer's reason.
    if (!renderer_.RenderShadedMap(mapReady_, tickNow)) {
        Stop();
        emit Failed(renderer_.FatalReason());
    }
}

void MapScene::DrawView(TDateTime tickNow) {
    if (view_.IsEmpty())
        return;
    // The date font is scaled on both paths and the city font only on the fitted one; fontScale_
    // stays 1 until FitSurface sets it.
    const MapViewSources sources =
        ViewSourcesOf(renderer_, MapCityTable(), Scaled(dateFont_, fontScale_));
    if (surfaceSize_)
        DrawFittedMapView(view_, sources, DrawOptions(), showTimes_, Scaled(cityFont_, fontScale_),
                          tickNow, fit_);
    else
        DrawMapView(view_, sources, DrawOptions(), showTimes_, cityFont_, tickNow);
    // Emitted after either path, so whatever shows Image() can repaint.
    emit ViewDrawn();
}

void MapScene::WriteWallpaper(TDateTime tickNow) {
    if (duties_.writeWallpaper)
        duties_.writeWallpaper(tickNow);
}

void MapScene::UpdateTray(TDateTime tickNow, const QString& shortTime, const QString& longDate) {
    if (duties_.updateTray)
        duties_.updateTray(tickNow, shortTime, longDate);
}
