#include "tzconvert.h"

#include "dateformat.h"

#include <cmath>

namespace {

TDateTime ChosenMoment(TDateTime timeOfDay, TDateTime fromLocal) {
    return static_cast<TDateTime>(DayNumber(fromLocal)) + timeOfDay;
}

// Both local times come from the same instant, so their difference is a whole number of
// minutes up to the rounding of the arithmetic.
TDateTime WholeMinutes(TDateTime days) {
    return static_cast<TDateTime>(RoundHalfEven(days / kOneMinute)) * kOneMinute;
}

} // namespace

TDateTime ConvertTimeOfDay(TDateTime timeOfDay, TDateTime fromLocal, TDateTime toLocal) {
    return ChosenMoment(timeOfDay, fromLocal) + WholeMinutes(toLocal - fromLocal);
}

QString ConvertedTimeText(TDateTime timeOfDay, TDateTime fromLocal, TDateTime toLocal) {
    const TDateTime converted = ConvertTimeOfDay(timeOfDay, fromLocal, toLocal);
    QString text = FormatDateTime(QStringLiteral("hh:nn AM/PM"), converted);
    if (DayNumber(converted) != DayNumber(ChosenMoment(timeOfDay, fromLocal)))
        text += QStringLiteral(", ") + FormatDateTime(QStringLiteral("dddd"), converted);
    return text;
}

QString ConvertCityTime(TDateTime timeOfDay, const TCityItem* from, const TCityItem* to,
                        TDateTime now) {
    if (from == nullptr || to == nullptr)
        return {};
    return ConvertedTimeText(timeOfDay, CityLocalTime(*from, now), CityLocalTime(*to, now));
}
