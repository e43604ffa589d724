#pragma once

#include "citydata.h"
#include "datetime.h"

#include <QString>

// The moment in the "to" city that corresponds to `timeOfDay` (a fraction of a day) on
// the "from" city's current date: that moment plus the difference between the two
// cities' current local times, taken to the whole minute.
TDateTime ConvertTimeOfDay(TDateTime timeOfDay, TDateTime fromLocal, TDateTime toLocal);

// The converted time as the converter shows it: "hh:mm AM/PM", followed by the weekday
// when it falls on another date than the chosen time ("09:00 PM, Monday").
QString ConvertedTimeText(TDateTime timeOfDay, TDateTime fromLocal, TDateTime toLocal);

// The same for two cities at the machine's local time `now`; empty when either city
// is missing.
QString ConvertCityTime(TDateTime timeOfDay, const TCityItem* from, const TCityItem* to,
                        TDateTime now);
