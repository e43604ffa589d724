#pragma once

#include <QList>
#include <QString>

#include <span>

class QAction;
class QMenu;
class QWidget;

// The items every desktop clock's right-click menu has. Both kinds list them in one
// order; an item only one kind has sits in the same place among them:
// Change City... / Change Theme > (the themes) / - / [the analog clock's size > and -] /
// the three Hide items / - / Opacity > 20% ... 100% / Always on the top / - / Remove.
struct ClockMenu {
    QMenu* popClock = nullptr;
    QAction* miChangeCity = nullptr; // the clock's setup dialog, to change it
    QList<QAction*> themeItems;
    QAction* miHideSeconds = nullptr;
    QAction* miHideAMPM = nullptr;
    QList<QAction*> opacityItems; // 20% ... 100%
    QAction* miAlwaysOnTop = nullptr;
    QAction* miRemove = nullptr;
};

// The menu, beginning with "Change City…", "&Change Theme" > (the themes) and a
// separator.
void BeginClockMenu(ClockMenu& menu, QWidget* owner, std::span<const char* const> themes);
// The seconds and AM/PM toggles, captioned as the kind words them, below the kind's own
// Hide item, and a separator.
void AddHideItems(ClockMenu& menu, const QString& hideSeconds, const QString& hideAmPm);
// "&Opacity" >, "&Always on the top", a separator and "&Remove" at the end.
void EndClockMenu(ClockMenu& menu);
