#include "analogclockmenu.h"

#include "analogskin.h"
#include "clockwindow.h"

#include <QMenu>

AnalogClockMenu BuildAnalogClockMenu(QWidget* owner) {
    AnalogClockMenu m;
    BeginClockMenu(m, owner, kAnalogThemes);
    QStringList sizes;
    for (const AnalogSize& size : kAnalogSizes)
        sizes.append(QString::fromLatin1(size.caption));
    m.sizeItems = AddRadioItems(m.popClock->addMenu(QStringLiteral("Change Clock Size")), sizes);
    m.popClock->addSeparator();
    m.miHideTime = AddToggleItem(m.popClock, QStringLiteral("&Hide Time"));
    m.miHideSeconds = AddToggleItem(m.popClock, QStringLiteral("Hide Seconds Hand"));
    m.miHideAMPM = AddToggleItem(m.popClock, QStringLiteral("Hide AM/PM"));
    m.popClock->addSeparator();
    m.opacityItems = AddOpacityMenu(m.popClock);
    m.miAlwaysOnTop = AddToggleItem(m.popClock, QStringLiteral("&Always on the top"));
    EndClockMenu(m);
    return m;
}
