/*
 * Decides which pending reminders are due at a given moment and marks them fired. CheckRem walks
 * the list and asks DueTime about each pending reminder. DueTime tries the cities in order through
 * DueTimeInCity. The first city that matches by name, by formatted clock text and by calendar date
 * gives the city time shown in the popup heading.
 */
#include "remindercheck.h"

#include "remindertext.h"

namespace {

// The city's time when the reminder is due in it now, else nothing.
std::optional<TDateTime> DueTimeInCity(const TRemInfo& reminder, const TCityItem& city,
                                       TDateTime nowLocal) {
    if (!SameCityName(city.name, reminder.RemCity))
        return std::nullopt;
    const TDateTime cityTime = CityLocalTime(city, nowLocal);
    if (FormatRemTime(cityTime) != reminder.RemTime)
        return std::nullopt;
    // Only the decoded calendar dates are compared, so any time of day stored in RemDate plays no
    // part.
    if (DecodeDate(cityTime) != DecodeDate(reminder.RemDate))
        return std::nullopt;
    return cityTime;
}

std::optional<TDateTime> DueTime(const TRemInfo& reminder, const std::vector<TCityItem>& cities,
                                 TDateTime nowLocal) {
    for (const TCityItem& city : cities) {
        if (const auto due = DueTimeInCity(reminder, city, nowLocal))
            return due;
    }
    return std::nullopt;
}

} // namespace

QList<FiredReminder> CheckRem(TRemList& reminders, const std::vector<TCityItem>& cities,
                              TDateTime nowLocal) {
    QList<FiredReminder> fired;
    for (TRemInfo& reminder : reminders) {
        if (IsFired(reminder))
            continue;
        const auto due = DueTime(reminder, cities, nowLocal);
        if (!due)
            continue;
        // The reminder stays due for the whole minute, so it is marked here; later passes in that
        // minute skip it.
        reminder.iShown = kReminderFired;
        fired.append({ReminderHeading(FormatRemTime(*due), reminder.RemCity), reminder.RemMsg,
                      reminder.PlaySound, reminder.RemCity});
    }
    return fired;
}
