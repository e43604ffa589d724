#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidget;

// The right-click menu of an analog clock, in its order:
// Change Theme > (the themes) / - / Change Clock Size > Small, Medium, Large / - /
// Hide Time, Hide Seconds Hand, Hide AM/PM / - / Opacity > 20% ... 100%,
// Always on the top / - / Remove.
struct AnalogClockMenu {
    QMenu* popClock = nullptr;
    QList<QAction*> themeItems;
    QList<QAction*> sizeItems; // Small, Medium, Large
    QAction* miHideTime = nullptr;
    QAction* miHideSeconds = nullptr;
    QAction* miHideAMPM = nullptr;
    QList<QAction*> opacityItems; // 20% ... 100%
    QAction* miAlwaysOnTop = nullptr;
    QAction* miRemove = nullptr;
};

AnalogClockMenu BuildAnalogClockMenu(QWidget* owner);
