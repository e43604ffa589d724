/*
 * Builds a clock's right-click menu in three calls that must run in this order: BeginClockMenu
 * creates menu.popClock, and AddHideItems and EndClockMenu only append to it, so calling either
 * first would dereference a null menu. A kind adds its own items to popClock between the calls.
 */
#include "clockmenu.h"

#include "clockwindow.h"

#include <QMenu>

void BeginClockMenu(ClockMenu& menu, QWidget* owner, std::span<const char* const> themes) {
    // Parented to the owner, so Qt deletes the menu with the owner widget.
    menu.popClock = new QMenu(owner);
    menu.miChangeCity = menu.popClock->addAction(QStringLiteral("Change City…"));
    QStringList captions;
    for (const char* theme : themes)
        captions.append(QString::fromLatin1(theme));
    // One radio item per theme name, in the order of `themes`.
    menu.themeItems =
        AddRadioItems(menu.popClock->addMenu(QStringLiteral("&Change Theme")), captions);
    menu.popClock->addSeparator();
}

void AddHideItems(ClockMenu& menu, const QString& hideSeconds, const QString& hideAmPm) {
    menu.miHideSeconds = AddToggleItem(menu.popClock, hideSeconds);
    menu.miHideAMPM = AddToggleItem(menu.popClock, hideAmPm);
    menu.popClock->addSeparator();
}

void EndClockMenu(ClockMenu& menu) {
    menu.opacityItems = AddOpacityMenu(menu.popClock);
    menu.miAlwaysOnTop = AddToggleItem(menu.popClock, QStringLiteral("&Always on the top"));
    menu.popClock->addSeparator();
    menu.miRemove = menu.popClock->addAction(QStringLiteral("&Remove"));
}
