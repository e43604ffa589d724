#include "clockmenu.h"

#include "clockwindow.h"

#include <QMenu>

void BeginClockMenu(ClockMenu& menu, QWidget* owner, std::span<const char* const> themes) {
    menu.popClock = new QMenu(owner);
    QStringList captions;
    for (const char* theme : themes)
        captions.append(QString::fromLatin1(theme));
    menu.themeItems =
        AddRadioItems(menu.popClock->addMenu(QStringLiteral("&Change Theme")), captions);
    menu.popClock->addSeparator();
}

void EndClockMenu(ClockMenu& menu) {
    menu.popClock->addSeparator();
    menu.miRemove = menu.popClock->addAction(QStringLiteral("&Remove"));
}
