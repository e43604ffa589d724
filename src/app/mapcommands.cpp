// The main window's commands: the map options of the WorldMap menu and the tool bar,
// and the windows they open.
#include "Utils.h"
#include "desktopclocks.h"
#include "folders.h"
#include "mainwindow.h"
#include "reminderservice.h"
#include "screensaverinstall.h"
#include "settingsui.h"
#include "settingsvalues.h"
#include "toolwindows.h"
#include "viewcommands.h"
#include "wallpapermode.h"
#include "wcsettings.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QMessageBox>

void TWorldClock::ConnectCommands() {
    const MainActions& a = actions_;
    connect(a.miMinimize, &QAction::triggered, this, [this] { btnMinimizeClick(); });
    connect(a.miExit, &QAction::triggered, this, &TWorldClock::ExitProgram);
    ConnectMapCommands();
    connect(a.miOptions, &QAction::triggered, this, [this] {
        // Options opens only when a settings object exists.
        if (settings_)
            settings_->ShowOptions();
    });
    connect(a.miCityManager, &QAction::triggered, this, [this] { ShowCityManager(this); });
    connect(a.miConverter, &QAction::triggered, this, [this] { ShowTimeZoneConverter(this); });
    connect(a.miTimeFinder, &QAction::triggered, this, [] { ShowTimeFinder(); });
    connect(a.miDialCodes, &QAction::triggered, this, [] { ShowDialCodes(); });
    connect(a.miCalendar, &QAction::triggered, this, [] { ShowCalendar(); });
    connect(a.miReminders, &QAction::triggered, this, [this] { reminders_->OpenEditor(); });
    connect(a.miScreenSaver, &QAction::triggered, this, &TWorldClock::ToggleScreenSaver);
    connect(a.miPreviewScreenSaver, &QAction::triggered, this, [this] {
        if (const ScreenSaverResult result = PreviewScreenSaver(); !result.ok)
            QMessageBox::critical(this, QStringLiteral("Warning"), result.message);
    });
    viewCommands_->Connect();
    // A change to the map's cities asks for a rebuild, a redraw and, in wallpaper mode, a new
    // wallpaper.
    connect(viewCommands_, &ViewCommands::MapCitiesChanged, this, &TWorldClock::RequestAll);
}

void TWorldClock::ConnectMapCommands() {
    const MainActions& a = actions_;
    connect(a.miShading, &QAction::triggered, this, &TWorldClock::ToggleShading);
    // Each size item passes its own index to DoWindowSize, which uses it to index kMapWidths. So
    // the items must stay in the order of kMapWidths.
    for (std::size_t i = 0; i < a.miSize.size(); ++i)
        connect(a.miSize[i], &QAction::triggered, this,
                [this, i] { DoWindowSize(static_cast<int>(i)); });
    for (std::size_t i = 0; i < a.miView.size(); ++i)
        connect(a.miView[i], &QAction::triggered, this,
                [this, i] { SetMapView(static_cast<int>(i)); });
    connect(a.miDateLine, &QAction::triggered, this, &TWorldClock::ToggleDateLine);
    connect(a.miShowDate, &QAction::triggered, this, &TWorldClock::ToggleShowDate);
    connect(a.miShowTips, &QAction::triggered, this, &TWorldClock::ToggleShowTips);
    connect(a.mi12Hours, &QAction::triggered, this, [this] { SetTimeFormat(true); });
    connect(a.mi24Hours, &QAction::triggered, this, [this] { SetTimeFormat(false); });
    connect(a.miDateFont, &QAction::triggered, this, [this] {
        // The date font also appears on the wallpaper, so everything is requested. The window's
        // city font only needs the window rebuilt and redrawn.
        if (ChangeFont(&MapFonts::mapDate))
            RequestAll();
    });
    connect(a.miCityFont, &QAction::triggered, this, [this] {
        if (ChangeFont(&MapFonts::windowCity))
            RequestRebuildAndRedraw();
    });

    connect(a.miWallpaper, &QAction::triggered, this, &TWorldClock::ToggleWallpaper);
    // These wallpaper options ask for a new wallpaper without a rebuild.
    connect(a.miWallpaperFullHeight, &QAction::triggered, this, [this] {
        wallpaper_->ToggleFullHeight();
        WallpaperOptionChanged(false);
    });
    connect(a.miLetterboxMap, &QAction::triggered, this, [this] {
        wallpaper_->ToggleLetterbox();
        WallpaperOptionChanged(false);
    });
    connect(a.miWallpaperRemoveOnExit, &QAction::triggered, this, [this] {
        wallpaper_->ToggleRemoveOnExit();
        WallpaperOptionChanged(false);
    });
    // "Show Time on Map" stands for the stored option only (it has no command of its own).
    connect(a.miWallpaperShowTimes, &QAction::triggered, this,
            [this] { actions_.miWallpaperShowTimes->setChecked(showTimes_); });
    connect(a.miWallpaperDateFont, &QAction::triggered, this, [this] {
        // The wallpaper date font asks for a rebuild as well as a new wallpaper; the wallpaper
        // city font asks only for a new wallpaper.
        if (ChangeFont(&MapFonts::wallpaperDate))
            WallpaperOptionChanged(true);
    });
    connect(a.miWallpaperCityFont, &QAction::triggered, this, [this] {
        if (ChangeFont(&MapFonts::wallpaperCity))
            WallpaperOptionChanged(false);
    });
    for (std::size_t i = 0; i < a.miDateAlign.size(); ++i)
        connect(a.miDateAlign[i], &QAction::triggered, this, [this, i] {
            wallpaper_->SetDateAlignment(static_cast<int>(i));
            // Stored in both the wallpaper and options_, so the window map and the wallpaper align
            // the date alike.
            options_.dateAlignment = static_cast<int>(i);
            ShowOptionsOnMap();
            WallpaperOptionChanged(true);
        });
}

void TWorldClock::ToggleWallpaper() {
    wallpaper_->SetOn(!wallpaper_->On());
    // The menu is synced before the mode is applied, so it shows the new state even when applying
    // it warns.
    SyncWallpaperMenu();
    ApplyWallpaperMode();
}

void TWorldClock::SyncWallpaperMenu() {
    const bool on = wallpaper_->On();
    actions_.miWallpaper->setChecked(on);
    // With wallpaper off, these two items are disabled but keep showing their stored values.
    actions_.miWallpaperFullHeight->setEnabled(on);
    actions_.miWallpaperFullHeight->setChecked(wallpaper_->FullHeight());
    actions_.miLetterboxMap->setChecked(wallpaper_->Fit() == MapFit::Letterbox);
    actions_.miWallpaperRemoveOnExit->setEnabled(on);
    actions_.miWallpaperRemoveOnExit->setChecked(wallpaper_->RemoveOnExit());
    const auto alignment = static_cast<std::size_t>(wallpaper_->DateAlignment());
    // An alignment out of range leaves every alignment check mark as it was.
    if (alignment < actions_.miDateAlign.size())
        actions_.miDateAlign[alignment]->setChecked(true);
}

void TWorldClock::WallpaperOptionChanged(bool rebuild) {
    SyncWallpaperMenu();
    wallpaper_->NoteSettingsChanged();
    // The wallpaper is requested even when wallpaper mode is off.
    scene_->Loop().WallpaperRequested = true;
    if (rebuild)
        scene_->Loop().RebuildRequested = true;
}

void TWorldClock::ConnectClockCommands() {
    const MainActions& a = actions_;
    connect(a.miAddAnalogClock, &QAction::triggered, clocks_, &DesktopClocks::OpenAnalogSetup);
    connect(a.miAddDigitalClock, &QAction::triggered, clocks_, &DesktopClocks::OpenDigitalSetup);
    a.miHideAnalogClocks->setCheckable(true);
    a.miHideAnalogClocks->setChecked(clocks_->AnalogClocksHidden());
    // Each hide item is linked both ways: the menu drives clocks_, and clocks_ reports back, so
    // changes made elsewhere still show in the check mark.
    connect(a.miHideAnalogClocks, &QAction::triggered, clocks_, &DesktopClocks::HideShowAllAnalog);
    connect(clocks_, &DesktopClocks::AnalogHiddenChanged, a.miHideAnalogClocks,
            &QAction::setChecked);
    a.miHideDigitalClocks->setCheckable(true);
    a.miHideDigitalClocks->setChecked(clocks_->DigitalClocksHidden());
    connect(a.miHideDigitalClocks, &QAction::triggered, clocks_,
            &DesktopClocks::HideShowAllDigital);
    connect(clocks_, &DesktopClocks::DigitalHiddenChanged, a.miHideDigitalClocks,
            &QAction::setChecked);
}

// Each map toggle follows the same order: flip the option, check the item, store it, then request
// everything.
void TWorldClock::ToggleShading() {
    options_.shading = !options_.shading;
    actions_.miShading->setChecked(options_.shading);
    WriteFlag(Settings::ShowShadow, options_.shading);
    RequestAll();
}

void TWorldClock::SetMapView(int view) {
    // The raw index is stored; MapViewFromSetting turns it into the view.
    options_.view = MapViewFromSetting(view);
    WriteSetting(Settings::MapView, view);
    RequestAll();
}

void TWorldClock::ToggleDateLine() {
    options_.dateLine = !options_.dateLine;
    actions_.miDateLine->setChecked(options_.dateLine);
    WriteFlag(Settings::ShowDateLine, options_.dateLine);
    RequestAll();
}

void TWorldClock::ToggleShowDate() {
    options_.showDate = !options_.showDate;
    actions_.miShowDate->setChecked(options_.showDate);
    WriteFlag(Settings::ShowDate, options_.showDate);
    RequestAll();
}

// Nothing is redrawn, because tips read showTips_ each time one is asked for.
void TWorldClock::ToggleShowTips() {
    showTips_ = !showTips_;
    actions_.miShowTips->setChecked(showTips_);
    WriteFlag(Settings::ShowTips, showTips_);
}

void TWorldClock::SetTimeFormat(bool twelveHour) {
    options_.mapTimeFormat = twelveHour ? QStringLiteral("hh:mm AM/PM") : QStringLiteral("HH:mm");
    (twelveHour ? actions_.mi12Hours : actions_.mi24Hours)->setChecked(true);
    WriteSetting(Settings::MapTimeFormat, options_.mapTimeFormat);
    // The wallpaper is told, since the options it is drawn with carry this format.
    wallpaper_->NoteSettingsChanged();
    RequestAll();
}

// Returns false if the font dialog is cancelled, with nothing changed. Cancelling only the colour
// dialog returns an invalid colour, so the old colour is kept and the new font is still stored.
bool TWorldClock::ChangeFont(FontWithColour MapFonts::*which) {
    // The dialogs are titled after the command: both menus say "Change Date Font" or
    // "Change City Font".
    const bool date = which == &MapFonts::mapDate || which == &MapFonts::wallpaperDate;
    const QString title =
        date ? QStringLiteral("Change Date Font") : QStringLiteral("Change City Font");
    FontWithColour font = model_->Values().fonts.*which;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font.font, this, title);
    if (!ok)
        return false;
    font.font = chosen;
    // Fonts are kept with their colour; a cancelled colour choice keeps the colour.
    const QColor colour = QColorDialog::getColor(font.colour, this, title);
    if (colour.isValid())
        font.colour = colour;
    model_->SetFont(which, font); // stores it and brings it in
    return true;
}

void TWorldClock::ToggleScreenSaver() {
    // The stored setting, not the menu check mark, is taken as the current state.
    const bool on = ReadSetting(Settings::SetScreenSave) != 0;
    const ScreenSaverResult result = on ? DisableScreenSaver() : EnableScreenSaver();
    if (!result.ok) {
        // The check mark is put back to the stored state, since the item may already have flipped
        // its own check when triggered.
        actions_.miScreenSaver->setChecked(on); // nothing changed
        QMessageBox::critical(this, QStringLiteral("Warning"), result.message);
        return;
    }
    // Only on success is the inverse stored and the item's check and text updated.
    WriteSetting(Settings::SetScreenSave, on ? 0 : 1);
    actions_.miScreenSaver->setChecked(!on);
    actions_.miScreenSaver->setText(on ? QStringLiteral("Enable Ruriv Avivo Screensaver")
                                       : QStringLiteral("Disable Ruriv Avivo Screensaver"));
    if (!result.message.isEmpty())
        QMessageBox::information(this, windowTitle(), result.message);
}
