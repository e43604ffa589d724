#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidget;

// The right-click menu of a digital clock, in its order:
// Change Theme > (the themes) / - / Hide Date, Hide Seconds, Hide AM/PM / - /
// Always on the top, Opacity > 20% ... 100% / - / Remove.
struct DigitalClockMenu {
    QMenu* popClock = nullptr;
    QList<QAction*> themeItems;
    QAction* miHideDate = nullptr;
    QAction* miHideSeconds = nullptr;
    QAction* miHideAMPM = nullptr;
    QAction* miAlwaysOnTop = nullptr;
    QList<QAction*> opacityItems; // 20% ... 100%
    QAction* miRemove = nullptr;
};

DigitalClockMenu BuildDigitalClockMenu(QWidget* owner);
