#pragma once

#include <QString>

#include <optional>

// The --utc argument of the command-line modes, "YYYY-MM-DDTHH:MM" (seconds allowed), as
// milliseconds since 1970 UTC; none when it is no valid date and time.
std::optional<qint64> ParseUtcArgument(const QString& text);

inline const QString kUtcArgumentProblem =
    QStringLiteral("--utc must be a date and time like 2026-06-21T12:00");

// Whether a moment falls in years 1 to 9999, the dates the commands can write with four
// digits. `localMsecs` counts milliseconds since 1970 on a clock that shows the local
// time as if it were UTC (the UTC moment plus the offset in effect).
bool InFourDigitYears(qint64 localMsecs);

// The line that refuses the --utc moment `utcMsecs` because its local date at `where`
// (a city's name) falls outside those years.
QString OutsideFourDigitYearsProblem(qint64 utcMsecs, const QString& where);
