/*
 * Builds an analog clock's right-click menu around the shared clock-menu helpers. It adds a size
 * submenu, a hide-time toggle and the two hide items, then returns the actions for the caller to
 * connect.
 */
#include "analogclockmenu.h"

#include "analogskin.h"
#include "clockwindow.h"

#include <QMenu>

AnalogClockMenu BuildAnalogClockMenu(QWidget* owner) {
    AnalogClockMenu m;
    BeginClockMenu(m, owner, kAnalogThemes);
    QStringList sizes;
    // The captions come from kAnalogSizes in its order, so sizeItems[i] stands for
    // kAnalogSizes[i].
    for (const AnalogSize& size : kAnalogSizes)
        sizes.append(QString::fromLatin1(size.caption));
    m.sizeItems = AddRadioItems(m.popClock->addMenu(QStringLiteral("Change Clock Size")), sizes);
    m.popClock->addSeparator();
    m.miHideTime = AddToggleItem(m.popClock, QStringLiteral("&Hide Time"));
    AddHideItems(m, QStringLiteral("Hide Seconds Hand"), QStringLiteral("Hide AM/PM"));
    EndClockMenu(m);
    return m;
}
