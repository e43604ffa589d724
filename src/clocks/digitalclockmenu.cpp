#include "digitalclockmenu.h"

#include "clockwindow.h"
#include "digitalskin.h"

#include <QMenu>

DigitalClockMenu BuildDigitalClockMenu(QWidget* owner) {
    DigitalClockMenu m;
    m.popClock = new QMenu(owner);
    QStringList themes;
    for (const char* theme : kDigitalThemes)
        themes.append(QString::fromLatin1(theme));
    m.themeItems = AddRadioItems(m.popClock->addMenu(QStringLiteral("&Change Theme")), themes);
    m.popClock->addSeparator();
    m.miHideDate = AddToggleItem(m.popClock, QStringLiteral("&Hide Date"));
    m.miHideSeconds = AddToggleItem(m.popClock, QStringLiteral("Hide &Seconds"));
    m.miHideAMPM = AddToggleItem(m.popClock, QStringLiteral("Hide AM/&PM"));
    m.popClock->addSeparator();
    m.miAlwaysOnTop = AddToggleItem(m.popClock, QStringLiteral("&Always on the top"));
    m.opacityItems = AddOpacityMenu(m.popClock);
    m.popClock->addSeparator();
    m.miRemove = m.popClock->addAction(QStringLiteral("&Remove"));
    return m;
}
