#pragma once

#include "datetime.h"
#include "localtime.h"

#include <QString>

// What a desktop clock shows at a moment of its city's local time.

// A clock face runs half a second ahead, so the second shown never lags the real one.
inline constexpr double kClockLead = 5.8e-6; // days

// The city's local time for a clock: its offset and rule at now plus kClockLead.
TDateTime ClockNow(const CityZone& zone);

// Degrees clockwise on screen, each with 180 added, since hand images point down.
struct HandAngles {
    double hourDeg = 0;
    double minuteDeg = 0; // whole minutes: the hand jumps once a minute
    double secondDeg = 0;
};
HandAngles HandAnglesAt(TDateTime local);

// The analog face's time text: "21:05" with AM/PM hidden, else "09:05 PM".
QString AnalogTimeText(TDateTime local, bool hideAmPm);
// The digital clock's time line: "01:05:09 PM", "13:05:09", "01:05 PM" or "13:05".
QString DigitalTimeText(TDateTime local, bool hideSeconds, bool hideAmPm);
// The digital clock's date line, "Mon, 13 Dec, 2010".
QString DigitalDateText(TDateTime local);

// The name up to its first comma ("Amsterdam, Netherlands" gives "Amsterdam").
QString ShortCityName(const QString& cityName);
