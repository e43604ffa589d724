#pragma once

#include "citydata.h"
#include "reminder.h"

#include <QList>
#include <QString>

#include <vector>

// What the popup of a fired reminder shows.
struct FiredReminder {
    QString heading; // "It is now 09:05 PM in Tokyo, Japan"
    QString message;
    QString sound; // path of a wave file, or empty
    QString city;  // as the reminder spells it
};

// One pass of the reminder check at the machine's local time `nowLocal`. A pending
// reminder is due when one of the cities named like it (A to Z in any case) shows its
// date and its "hh:mm AM/PM" time; the time is matched as text, so it is due for the
// whole minute and a clock time that daylight saving skips never comes. Due reminders
// are marked fired; the popups to show come back in list order.
QList<FiredReminder> CheckRem(TRemList& reminders, const std::vector<TCityItem>& cities,
                              TDateTime nowLocal);
