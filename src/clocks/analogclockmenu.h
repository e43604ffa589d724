#pragma once

#include "clockmenu.h"

// The right-click menu of an analog clock, in its order:
// Change City... / Change Theme > (the themes) / - / Change Clock Size > Small, Medium,
// Large / - / Hide Time, Hide Seconds Hand, Hide AM/PM / - / Opacity > 20% ... 100% /
// Always on the top / - / Remove.
struct AnalogClockMenu : ClockMenu {
    QList<QAction*> sizeItems; // Small, Medium, Large
    QAction* miHideTime = nullptr;
};

AnalogClockMenu BuildAnalogClockMenu(QWidget* owner);
