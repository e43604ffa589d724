// The main window's side of the map scene: the size of its map, and the program's duties
// in the clock loop: the wallpaper and the tray.
#include "mainwindow.h"

#include "balloon.h"
#include "citytable.h"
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

void TWorldClock::ConnectScene() {
    MapSceneDuties duties;
    duties.minimised = [this] { return IsMinimised(); };
    duties.wallpaperOn = [this] { return wallpaper_->On(); };
    duties.firstTick = [this] {
        if (startMinimised_)
            btnMinimizeClick();
    };
    duties.writeWallpaper = [this](TDateTime tickNow) { WriteWallpaper(tickNow); };
    duties.updateTray = [this](TDateTime tickNow, const QString& shortTime,
                               const QString& longDate) {
        tray_->Tick(shortTime, longDate, [this, tickNow] { return BalloonText(tickNow); });
        UpdateTrayClock(tickNow);
    };
    scene_->SetDuties(std::move(duties));
    connect(scene_, &MapScene::ViewDrawn, this, [this] {
        lblLoading_->hide();
        display_->setPixmap(QPixmap::fromImage(scene_->Image()));
    });
    connect(scene_, &MapScene::Failed, this,
            [](const QString& reason) { FatalStartError(reason); });
}

bool TWorldClock::IsMinimised() const {
    return isMinimized() || !isVisible();
}

void TWorldClock::ShowOptionsOnMap() {
    scene_->SetViewOptions(options_);
    scene_->SetFonts(displayMapFont_, model_->Values().fonts.mapDate);
}

void TWorldClock::WriteWallpaper(TDateTime tickNow) {
    const MapFonts& fonts = model_->Values().fonts;
    QString error;
    if (wallpaper_->WriteWallpaper(
            ViewSourcesOf(scene_->Renderer(), MapCityTable(), fonts.wallpaperDate),
            scene_->DrawOptions(), showTimes_, fonts.wallpaperCity, tickNow, PrimaryScreenPixels(),
            &error)) {
        lastWallpaperError_.clear();
    } else if (error != lastWallpaperError_) {
        // Once per kind of failure, not every minute.
        lastWallpaperError_ = error;
        QMessageBox::warning(this, kTitle, error);
    }
}

QString TWorldClock::BalloonText(TDateTime localTime) const {
    return GetBalloonText(localTime, options_.showUtc, BalloonCityTable(), options_.mapTimeFormat);
}

void TWorldClock::DoWindowSize(int sizeIndex) {
    const bool known = sizeIndex >= 0 && sizeIndex < static_cast<int>(kMapWidths.size());
    int shown = known ? sizeIndex : 0;
    LayOutForMapWidth(kMapWidths[static_cast<std::size_t>(shown)]);
    // The size asked for is what is stored, so a larger screen later brings it back; on
    // this screen a size whose window does not fit gives way to the largest that does.
    if (known) {
        shown = FittingMapSize(sizeIndex, kMapWidths, WindowChrome(), AvailableArea());
        if (shown != sizeIndex)
            LayOutForMapWidth(kMapWidths[static_cast<std::size_t>(shown)]);
    }
    for (std::size_t i = 0; i < actions_.miSize.size(); ++i)
        actions_.miSize[i]->setChecked(known && static_cast<int>(i) == shown);
    scene_->RequestRebuildAndRedraw();
    WriteSetting(Settings::WindowSize, sizeIndex);
    if (isVisible() && screen()) // a larger map must not push the window off its screen
        move(KeptOnScreen(frameGeometry(), screen()->availableGeometry()));
    OfferFittingMapSizes();
}

void TWorldClock::LayOutForMapWidth(int width) {
    scene_->SetMapWidth(width);
    display_->setFixedSize(width, width / 2);
    toolBar_->setFixedWidth(width);
    FitToolBar(toolBar_, width);
    actions_.menuRows->Wrap(width);
    centralWidget()->adjustSize();
    adjustSize();
    lblLoading_->move((width - lblLoading_->width()) / 2,
                      toolBar_->height() + (width / 2 - lblLoading_->height()) / 2);
}

QSize TWorldClock::AvailableArea() const {
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    return on ? on->availableGeometry().size()
              : QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
}

// What the window adds to the map: menus, tool bar and, once the window manager has
// framed the window, its frame; before that a frame of common size is assumed.
QSize TWorldClock::WindowChrome() const {
    const QSize kUnknownFrame(8, 32); // borders, and a title bar
    const QSize inside = size() - display_->size();
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : kUnknownFrame;
    return (inside + frame).expandedTo(QSize(0, 0));
}

// Sizes whose window would not fit this screen are shown, but cannot be picked, and say why.
void TWorldClock::OfferFittingMapSizes() {
    const QSize chrome = WindowChrome();
    const QSize available = AvailableArea();
    for (std::size_t i = 0; i < actions_.miSize.size(); ++i) {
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
    ShowOptionsOnMap();
    scene_->RequestRebuildAndRedraw();
}

void TWorldClock::RequestAll() {
    RequestRebuildAndRedraw();
    scene_->Loop().WallpaperRequested = wallpaper_->On();
}

void TWorldClock::ApplyWallpaperMode() {
    QString error;
    if (wallpaper_->ApplyWallpaperMode(&error))
        scene_->Loop().WallpaperRequested = true;
    if (!error.isEmpty())
        QMessageBox::warning(this, kTitle, error);
}
