#pragma once

#include "datetime.h"

// When the reminder check runs, and what the editor proposes.

// Milliseconds from `utc` to the start of the next minute (1 to 60000). Every city's
// minutes begin together with UTC's, so a check aimed there sees each minute at once.
long long MsUntilNextMinute(TDateTime utc);
// Milliseconds from `utc` until `moment`; 0 when it has come.
long long MsUntil(TDateTime utc, TDateTime moment);

// The moment the editor proposes for a city whose local time is `cityNow`: the next
// five-minute mark after the minute that is running (10:52 gives 10:55, 10:55 and
// 10:57 give 11:00, 23:58 gives 00:00 of the next day).
TDateTime ProposedReminderMoment(TDateTime cityNow);

// A snoozed reminder comes back this long after the user asked for it.
inline constexpr double kSnoozeTime = 5 * kOneMinute;
