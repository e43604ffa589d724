#pragma once

#include "clockmenu.h"

// The right-click menu of a digital clock, in its order:
// Change Theme > (the themes) / - / Hide Date, Hide Seconds, Hide AM/PM / - /
// Always on the top, Opacity > 20% ... 100% / - / Remove.
struct DigitalClockMenu : ClockMenu {
    QAction* miHideDate = nullptr;
};

DigitalClockMenu BuildDigitalClockMenu(QWidget* owner);
