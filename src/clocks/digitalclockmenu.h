#pragma once

#include "clockmenu.h"

// The right-click menu of a digital clock, in the analog clock's order without its size:
// Change City... / Change Theme > (the themes) / - / Hide Date, Hide Seconds,
// Hide AM/PM / - / Opacity > 20% ... 100% / Always on the top / - / Remove.
struct DigitalClockMenu : ClockMenu {
    QAction* miHideDate = nullptr;
};

DigitalClockMenu BuildDigitalClockMenu(QWidget* owner);
