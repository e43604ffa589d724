// The tray and the global hot keys.
#include "mainwindow.h"

#include "citytable.h"
#include "clock.h"
#include "dateformat.h"
#include "localtime.h"
#include "settingsvalues.h"
#include "toolwindows.h"
#include "tray.h"
#include "untCityList.h"

void TWorldClock::HotKeyCommand(int row) {
    switch (row) {
    case 0:
        btnMinimizeClick();
        break;
    case 1:
        ToggleCalendar();
        break;
    case 2:
        ToggleDialCodes();
        break;
    case 3:
        ToggleTimeFinder();
        break;
    case 4:
        actions_.miCityList->trigger();
        break;
    default:
        break;
    }
}

void TWorldClock::ShowTestBalloon() {
    // The local time as it is, without the lead of the clock faces.
    const TDateTime now = Now();
    tray_->ShowBalloon(FormatDateTime(QStringLiteral("dddddd"), now), BalloonText(now));
}

void TWorldClock::UpdateTrayClock(TDateTime tickNow) {
    const TrayClock shown = model_->Values().trayClock;
    if (shown == TrayClock::Off) {
        tray_->ShowPlainIcon();
        return;
    }
    TDateTime time = tickNow;
    // With no balloon city chosen, the local time rather than a blank plate.
    if (const TCities& first = BalloonCityTable()[0];
        shown == TrayClock::FirstBalloonCity && !first.name.isEmpty())
        time = CityTimeAtUtc(first, tickNow + UtcBias());
    tray_->ShowTimeInIcon(TrayClockFaceAt(time, IsTwelveHourPattern(options_.mapTimeFormat)));
}

void TWorldClock::btnMinimizeClick(bool fromTray) {
    if (fromTray)
        tray_->CancelBalloon();
    if (!IsMinimised()) {
        // Never hide the only window into a tray that does not exist.
        if (TrayIcon::Available()) {
            hide();
            tray_->ShowMinimizedTip();
        } else {
            showMinimized();
        }
    } else {
        showNormal();
        raise();
        activateWindow();
        RequestRebuildAndRedraw();
    }
}
