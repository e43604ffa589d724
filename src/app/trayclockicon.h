#pragma once

#include "datetime.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

// The tray icon with the time drawn in it: the hour above the minutes, in light
// segment digits on a dark plate, so that they read on dark and light panels alike and
// stay sharp down to 16 pixels.

// The two digit pairs the icon shows, as the map's clock shows the hour.
struct TrayClockFace {
    QString hours;   // "01" to "12", or "00" to "23"
    QString minutes; // "00" to "59"
    bool operator==(const TrayClockFace&) const = default;
};

// The map's patterns say 12-hour time by their "AM/PM" part.
bool IsTwelveHourPattern(const QString& timePattern);
TrayClockFace TrayClockFaceAt(TDateTime time, bool twelveHour);

// One square picture of `size` pixels. Characters other than digits are left blank.
QImage DrawTrayClock(int size, const TrayClockFace& face);

// The sizes tray hosts ask for: panels of 16 to 32 pixels, and twice that on dense screens.
inline constexpr std::array kTrayIconSizes{16, 22, 24, 32, 48, 64};
QIcon TrayClockIcon(const TrayClockFace& face);
