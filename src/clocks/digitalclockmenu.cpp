/*
 * Builds the digital menu from the shared begin and end steps, adding Hide Date before the shared
 * hide items.
 */
#include "digitalclockmenu.h"

#include "clockwindow.h"
#include "digitalskin.h"

#include <QMenu>

DigitalClockMenu BuildDigitalClockMenu(QWidget* owner) {
    DigitalClockMenu m;
    BeginClockMenu(m, owner, kDigitalThemes);
    m.miHideDate = AddToggleItem(m.popClock, QStringLiteral("&Hide Date"));
    AddHideItems(m, QStringLiteral("Hide &Seconds"), QStringLiteral("Hide AM/&PM"));
    EndClockMenu(m);
    return m;
}
