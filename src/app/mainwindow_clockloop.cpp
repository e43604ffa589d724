// The main window as the one-second clock loop's host: shading, drawing, wallpaper, tray.
#include "mainwindow.h"

#include "balloon.h"
#include "citytable.h"
#include "clock.h"
#include "earlyshading.h"
#include "fatalerror.h"
#include "mapsettings.h"
#include "menurows.h"
#include "screenfit.h"
#include "settingsvalues.h"
#include "tray.h"
#include "wallpaperimage.h"
#include "wallpapermode.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <limits>

// Passes this window as the loop's host, together with the current time; what runs on this tick is
// decided by loop_.
void TWorldClock::TimerTimer() {
    loop_.Tick(*this, Now());
}

// A window hidden into the tray counts as minimised, the same as one minimised to the task bar.
bool TWorldClock::IsMinimised() const {
    return isMinimized() || !isVisible();
}

bool TWorldClock::WallpaperMode() const {
    return wallpaper_->On();
}

bool TWorldClock::ShowUtc() const {
    return options_.showUtc;
}

bool TWorldClock::ShowTimes() const {
    return showTimes_;
}

bool TWorldClock::RendererBusy() const {
    return renderer_.Busy();
}

bool TWorldClock::MapReady() const {
    return mapReady_;
}

void TWorldClock::FirstTick() {
    if (startMinimised_)
        btnMinimizeClick();
}

void TWorldClock::SetEarlyShading(std::unique_ptr<EarlyShading> early) {
    early_ = std::move(early);
}

// An early shading object is used on one pass at most. If it yields a prepared renderer, that
// renderer replaces renderer_ even when its time does not serve. In that case the normal render
// then runs on it.
void TWorldClock::RunShadingPass(TDateTime tickNow) {
    if (early_) {
        std::optional<ShadedMapRenderer> prepared =
            early_->Take(renderer_.View(), renderer_.Shading());
        // Serving needs both a prepared renderer and EarlyPassServes accepting the time the early
        // pass shaded for against tickNow.
        const bool serves = prepared && EarlyPassServes(early_->ShadedFor(), tickNow);
        if (prepared)
            renderer_ = std::move(*prepared);
        // Reset whatever happened, so every later tick goes straight to RenderShadedMap.
        early_.reset();
        if (serves) {
            mapReady_ = true;
            return;
        }
    }
    // A false return ends start-up with the renderer's own reason.
    if (!renderer_.RenderShadedMap(mapReady_, tickNow))
        FatalStartError(renderer_.FatalReason());
}

void TWorldClock::DrawView(TDateTime tickNow) {
    lblLoading_->hide();
    // With no settings object, the default fonts are used.
    const MapFonts fonts = settings_ ? settings_->Options().fonts : DefaultMapFonts();
    MapViewOptions options = options_;
    // The shading actually rendered overrides the option, so the drawing matches the shaded map it
    // is drawn on.
    options.shading = renderer_.Shading();
    DrawMapView(view_, ViewSourcesOf(renderer_, MapCityTable(), fonts.mapDate), options, showTimes_,
                displayMapFont_, tickNow);
    // The QImage only wraps view_'s buffer, using its stride for padded rows; QPixmap::fromImage
    // makes the pixmap's own copy before the buffer can change.
    const QImage image(view_.Data(), view_.Width(), view_.Height(), view_.Stride(),
                       QImage::Format_BGR888);
    display_->setPixmap(QPixmap::fromImage(image));
}

void TWorldClock::WriteWallpaper(TDateTime tickNow) {
    const MapFonts fonts = settings_ ? settings_->Options().fonts : DefaultMapFonts();
    MapViewOptions options = options_;
    options.shading = renderer_.Shading();
    QString error;
    if (wallpaper_->WriteWallpaper(ViewSourcesOf(renderer_, MapCityTable(), fonts.wallpaperDate),
                                   options, showTimes_, fonts.wallpaperCity, tickNow,
                                   PrimaryScreenPixels(), &error)) {
        // Clearing it on success means the same failure, should it come back later, is warned
        // about again.
        lastWallpaperError_.clear();
    } else if (error != lastWallpaperError_) {
        // Once per kind of failure, not every minute.
        lastWallpaperError_ = error;
        QMessageBox::warning(this, kTitle, error);
    }
}

void TWorldClock::UpdateTray(TDateTime tickNow, const QString& shortTime, const QString& longDate) {
    // The balloon text is passed as a function, so it is built only if Tick calls it.
    tray_->Tick(shortTime, longDate, [this, tickNow] { return BalloonText(tickNow); });
    UpdateTrayClock(tickNow);
}

QString TWorldClock::BalloonText(TDateTime localTime) const {
    return GetBalloonText(localTime, options_.showUtc, BalloonCityTable(), options_.mapTimeFormat);
}

// An index out of range lays out the first width and leaves every size item unchecked, but is
// still written to the settings. For example, -1 gives shown 0, no check mark, and -1 stored.
void TWorldClock::DoWindowSize(int sizeIndex) {
    const bool known = sizeIndex >= 0 && sizeIndex < static_cast<int>(kMapWidths.size());
    int shown = known ? sizeIndex : 0;
    LayOutForMapWidth(kMapWidths[static_cast<std::size_t>(shown)]);
    // The size asked for is what is stored, so a larger screen later brings it back; on
    // this screen a size whose window does not fit gives way to the largest that does.
    if (known) {
        // Measured after the first layout, so the chrome includes the menu rows as wrapped for the
        // size asked for.
        shown = FittingMapSize(sizeIndex, kMapWidths, WindowChrome(), AvailableArea());
        if (shown != sizeIndex)
            LayOutForMapWidth(kMapWidths[static_cast<std::size_t>(shown)]);
    }
    for (std::size_t i = 0; i < actions_.miSize.size(); ++i)
        actions_.miSize[i]->setChecked(known && static_cast<int>(i) == shown);
    loop_.RebuildRequested = true;
    loop_.RedrawRequested = true;
    WriteSetting(Settings::WindowSize, sizeIndex);
    if (isVisible() && screen()) // a larger map must not push the window off its screen
        move(KeptOnScreen(frameGeometry(), screen()->availableGeometry()));
    OfferFittingMapSizes();
}

void TWorldClock::LayOutForMapWidth(int width) {
    // The map is always half as high as it is wide, in integer division: 801 gives 400.
    view_.Resize(width, width / 2);
    display_->setFixedSize(width, width / 2);
    toolBar_->setFixedWidth(width);
    FitToolBar(toolBar_, width);
    actions_.menuRows->Wrap(width);
    centralWidget()->adjustSize();
    adjustSize();
    // Centres the label over the map below the tool bar. With width 800, a 100 by 20 label and a
    // 30 high tool bar, it goes to 350, 30 + 190 = 220.
    lblLoading_->move((width - lblLoading_->width()) / 2,
                      toolBar_->height() + (width / 2 - lblLoading_->height()) / 2);
}

QSize TWorldClock::AvailableArea() const {
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the largest size is returned, so every map size counts as fitting.
    return on ? on->availableGeometry().size()
              : QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
}

// What the window adds to the map: menus, tool bar and, once the window manager has
// framed the window, its frame; before that a frame of common size is assumed.
QSize TWorldClock::WindowChrome() const {
    const QSize kUnknownFrame(8, 32); // borders, and a title bar
    const QSize inside = size() - display_->size();
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : kUnknownFrame;
    // Clamped at zero in each direction. Example: a window of 800 by 560 around a display of 800
    // by 400 gives 0 by 160 inside; before it is shown, 8 by 32 is added, giving 8 by 192.
    return (inside + frame).expandedTo(QSize(0, 0));
}

// Sizes whose window would not fit this screen are shown, but cannot be picked, and say why.
void TWorldClock::OfferFittingMapSizes() {
    const QSize chrome = WindowChrome();
    const QSize available = AvailableArea();
    for (std::size_t i = 0; i < actions_.miSize.size(); ++i) {
        // The first size is always enabled, so at least one size can be picked.
        const bool fits = i == 0 || MapSizeFits(kMapWidths[i], chrome, available);
        actions_.miSize[i]->setEnabled(fits);
        actions_.miSize[i]->setToolTip(
            fits ? QString()
                 : QStringLiteral("Larger than the free area of this screen (%1 x %2)")
                       .arg(available.width())
                       .arg(available.height()));
    }
}

void TWorldClock::RequestRebuildAndRedraw() {
    loop_.RebuildRequested = true;
    loop_.RedrawRequested = true;
}

void TWorldClock::RequestAll() {
    RequestRebuildAndRedraw();
    // This follows the wallpaper mode: set while it is on, cleared while it is off.
    loop_.WallpaperRequested = WallpaperMode();
}

void TWorldClock::ApplyWallpaperMode() {
    QString error;
    if (wallpaper_->ApplyWallpaperMode(&error))
        loop_.WallpaperRequested = true;
    // The warning depends only on the error text, not on the return value, so one call can both
    // request a wallpaper and warn.
    if (!error.isEmpty())
        QMessageBox::warning(this, kTitle, error);
}
