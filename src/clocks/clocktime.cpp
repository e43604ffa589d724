/*
 * Turns a city's local time into what a desktop clock shows: the analog hands' angles, the time
 * and date lines, and a short city label.
 */
#include "clocktime.h"

#include "clock.h"
#include "dateformat.h"

TDateTime ClockNow(const CityZone& zone) {
    return CityLocalTime(zone, Now() + kClockLead);
}

HandAngles HandAnglesAt(TDateTime local) {
    const ClockTime time = DecodeTime(local);
    HandAngles angles;
    // The hour hand also moves with the minutes: 13:30 gives (1 + 0.5) / 12 * 360 = 45, plus 180
    // is 225 degrees.
    angles.hourDeg = ((time.hour % 12) + time.minute / 60.0) / 12.0 * 360.0 + 180.0;
    angles.minuteDeg = time.minute / 60.0 * 360.0 + 180.0;
    angles.secondDeg = time.second / 60.0 * 360.0 + 180.0;
    return angles;
}

QString AnalogTimeText(TDateTime local, bool hideAmPm) {
    return FormatDateTime(hideAmPm ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm AM/PM"),
                          local);
}

QString DigitalTimeText(TDateTime local, bool hideSeconds, bool hideAmPm) {
    // Without seconds the digital line is the analog text, so both faces share one format.
    if (hideSeconds)
        return AnalogTimeText(local, hideAmPm);
    return FormatDateTime(hideAmPm ? QStringLiteral("HH:mm:ss") : QStringLiteral("hh:mm:ss AM/PM"),
                          local);
}

QString DigitalDateText(TDateTime local) {
    return FormatDateTime(QStringLiteral("ddd, dd MMM, yyyy"), local);
}

QString ShortCityName(const QString& cityName) {
    const qsizetype comma = cityName.indexOf(u',');
    return comma < 0 ? cityName : cityName.left(comma);
}
