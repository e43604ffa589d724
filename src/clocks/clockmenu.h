#pragma once

#include <QList>

#include <span>

class QAction;
class QMenu;
class QWidget;

// The items every desktop clock's right-click menu has; each kind adds its own and
// orders them.
struct ClockMenu {
    QMenu* popClock = nullptr;
    QList<QAction*> themeItems;
    QAction* miHideSeconds = nullptr;
    QAction* miHideAMPM = nullptr;
    QList<QAction*> opacityItems; // 20% ... 100%
    QAction* miAlwaysOnTop = nullptr;
    QAction* miRemove = nullptr;
};

// The menu, beginning with "&Change Theme" > (the themes) and a separator.
void BeginClockMenu(ClockMenu& menu, QWidget* owner, std::span<const char* const> themes);
// A separator and "&Remove" at the end.
void EndClockMenu(ClockMenu& menu);
