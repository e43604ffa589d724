#include "digitalclockmenu.h"

#include "clockwindow.h"
#include "digitalskin.h"

#include <QMenu>

DigitalClockMenu BuildDigitalClockMenu(QWidget* owner) {
    DigitalClockMenu m;
    BeginClockMenu(m, owner, kDigitalThemes);
    m.miHideDate = AddToggleItem(m.popClock, QStringLiteral("&Hide Date"));
    m.miHideSeconds = AddToggleItem(m.popClock, QStringLiteral("Hide &Seconds"));
    m.miHideAMPM = AddToggleItem(m.popClock, QStringLiteral("Hide AM/&PM"));
    m.popClock->addSeparator();
    m.miAlwaysOnTop = AddToggleItem(m.popClock, QStringLiteral("&Always on the top"));
    m.opacityItems = AddOpacityMenu(m.popClock);
    EndClockMenu(m);
    return m;
}
