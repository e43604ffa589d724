/*
 * Returns UTC minus local time now, in days, from the Windows bias plus the bias in force: -60
 * plus -60 minutes gives -120/1440 days.
 */
#include "clock.h"

#include <windows.h>

TDateTime SystemClock::UtcBias() const {
    TIME_ZONE_INFORMATION info{};
    LONG minutes = 0;
    switch (GetTimeZoneInformation(&info)) {
    case TIME_ZONE_ID_STANDARD:
        minutes = info.Bias + info.StandardBias;
        break;
    case TIME_ZONE_ID_DAYLIGHT:
        minutes = info.Bias + info.DaylightBias;
        break;
    default: // no daylight period known: the bias alone
        minutes = info.Bias;
    }
    return static_cast<double>(minutes) / 1440.0;
}
