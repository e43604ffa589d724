// The main window's commands: the map options of the WorldMap menu and the tool bar,
// and the windows they open.
#include "aboutbox.h"
#include "folders.h"
#include "main.h"
#include "settingsui.h"
#include "reminderservice.h"
#include "settingsvalues.h"
#include "toolwindows.h"
#include "untAddRemCity.h"
#include "untCityList.h"
#include "Utils.h"

#include <QFontDialog>
#include <QMessageBox>

void TWorldClock::ConnectCommands() {
    const MainActions& a = actions_;
    connect(a.miMinimize, &QAction::triggered, this, [this] { btnMinimizeClick(); });
    for (QAction* exit : {a.miExit, a.pmExit})
        connect(exit, &QAction::triggered, this, &TWorldClock::ExitProgram);
    ConnectMapCommands();
    connect(a.miAddRemCity, &QAction::triggered, this, &TWorldClock::ShowAddRemCity);
    connect(a.miCityList, &QAction::triggered, this, &TWorldClock::ShowCityList);
    connect(a.miOptions, &QAction::triggered, this, [this] {
        if (settings_)
            settings_->ShowOptions();
    });
    connect(a.miAbout, &QAction::triggered, this, &TWorldClock::ShowAbout);
    connect(a.miCityManager, &QAction::triggered, this, [this] { ShowCityManager(this); });
    connect(a.miConverter, &QAction::triggered, this, [this] { ShowTimeZoneConverter(this); });
    connect(a.miTimeFinder, &QAction::triggered, this, [] { ShowTimeFinder(); });
    connect(a.miDialCodes, &QAction::triggered, this, [] { ShowDialCodes(); });
    connect(a.miCalendar, &QAction::triggered, this, [] { ShowCalendar(); });
    connect(a.miReminders, &QAction::triggered, this, [this] { reminders_->OpenEditor(); });
    connect(a.miHelp, &QAction::triggered, this, &TWorldClock::OpenHelp);

    const std::pair<QAction*, const char*> later[] = {
        {a.miAddAnalogClock, "Analog desktop clocks"},
        {a.miAddDigitalClock, "Digital desktop clocks"},
        {a.miHideAnalogClocks, "Analog desktop clocks"},
        {a.miHideDigitalClocks, "Digital desktop clocks"},
        {a.miWallpaper, "The map as wallpaper"},
        {a.pmWallpaper, "The map as wallpaper"},
        {a.miWallpaperFullHeight, "The map as wallpaper"},
        {a.miWallpaperShowTimes, "The map as wallpaper"},
        {a.miWallpaperRemoveOnExit, "The map as wallpaper"},
        {a.miScreenSaver, "The screensaver"},
        {a.miPreviewScreenSaver, "The screensaver"},
    };
    for (const auto& [action, feature] : later) {
        connect(action, &QAction::triggered, this, [this, action, feature] {
            if (action->isCheckable())
                action->setChecked(!action->isChecked()); // nothing was switched
            NotYet(QLatin1String(feature));
        });
    }
    for (std::size_t i = 0; i < a.miTheme.size(); ++i)
        connect(a.miTheme[i], &QAction::triggered, this, [this, i] { ApplyTheme(static_cast<int>(i)); });
    for (std::size_t i = 0; i < a.miMonitor.size(); ++i)
        connect(a.miMonitor[i], &QAction::triggered, this, [this, i] { SwitchMonitor(static_cast<int>(i)); });
}

void TWorldClock::ConnectMapCommands() {
    const MainActions& a = actions_;
    for (QAction* shading : {a.miShading, a.pmShading})
        connect(shading, &QAction::triggered, this, &TWorldClock::ToggleShading);
    for (std::size_t i = 0; i < a.miSize.size(); ++i)
        connect(a.miSize[i], &QAction::triggered, this, [this, i] { DoWindowSize(static_cast<int>(i)); });
    for (std::size_t i = 0; i < a.miView.size(); ++i)
        connect(a.miView[i], &QAction::triggered, this, [this, i] { SetMapView(static_cast<int>(i)); });
    connect(a.miDateLine, &QAction::triggered, this, &TWorldClock::ToggleDateLine);
    connect(a.miShowDate, &QAction::triggered, this, &TWorldClock::ToggleShowDate);
    connect(a.miShowTips, &QAction::triggered, this, &TWorldClock::ToggleShowTips);
    connect(a.mi12Hours, &QAction::triggered, this, [this] { SetTimeFormat(true); });
    connect(a.mi24Hours, &QAction::triggered, this, [this] { SetTimeFormat(false); });
    connect(a.miDateFont, &QAction::triggered, this, &TWorldClock::ChangeDateFont);
    connect(a.miCityFont, &QAction::triggered, this, &TWorldClock::ChangeCityFont);
}

void TWorldClock::ToggleShading() {
    options_.shading = !options_.shading;
    renderer_.SetShading(options_.shading);
    for (QAction* action : {actions_.miShading, actions_.pmShading})
        action->setChecked(options_.shading);
    WriteFlag(Settings::ShowShadow, options_.shading);
    RequestAll();
}

void TWorldClock::SetMapView(int view) {
    options_.view = MapViewFromSetting(view);
    renderer_.SetView(options_.view);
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

void TWorldClock::ToggleShowTips() {
    showTips_ = !showTips_;
    actions_.miShowTips->setChecked(showTips_);
    WriteFlag(Settings::ShowTips, showTips_);
}

void TWorldClock::SetTimeFormat(bool twelveHour) {
    options_.mapTimeFormat = twelveHour ? QStringLiteral("hh:mm AM/PM") : QStringLiteral("HH:mm");
    actions_.mi12Hours->setChecked(twelveHour);
    actions_.mi24Hours->setChecked(!twelveHour);
    WriteSetting(Settings::MapTimeFormat, options_.mapTimeFormat);
    RequestAll();
}

void TWorldClock::ChangeDateFont() {
    if (!settings_)
        return;
    FontWithColour font = settings_->Options().fonts.mapDate;
    bool ok = false;
    font.font = QFontDialog::getFont(&ok, font.font, this, QStringLiteral("Change Date Font"));
    if (!ok)
        return;
    settings_->SetDateTimeFont(font);
    WriteSetting(Settings::DateTimeFont, font);
    RequestAll();
}

void TWorldClock::ChangeCityFont() {
    if (!settings_)
        return;
    FontWithColour font = settings_->Options().fonts.windowCity;
    bool ok = false;
    font.font = QFontDialog::getFont(&ok, font.font, this, QStringLiteral("Change City Font"));
    if (!ok)
        return;
    settings_->SetCityFont(font);
    displayMapFont_ = font;
    WriteSetting(Settings::CityTimesFont, font);
    RequestRebuildAndRedraw();
}

void TWorldClock::ShowAddRemCity() {
    TfrmAddRemCity dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        RequestAll();
}

void TWorldClock::ShowCityList() {
    TfrmCityList dialog(this);
    dialog.exec();
}

void TWorldClock::ShowAbout() {
    TfrmAbout about(this);
    about.exec();
}

void TWorldClock::OpenHelp() {
    // There is no web site yet: the guide that ships with the program.
    const QString guide = ProgramFolder() + QStringLiteral("README.md");
    if (RunShell(QStringLiteral("open"), guide, QString(), false, ProgramFolder()) < 0)
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("The help file %1 could not be opened.").arg(guide));
}
