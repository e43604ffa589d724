#pragma once

#include <QString>

#include <optional>

// The --utc argument of the command-line modes, "YYYY-MM-DDTHH:MM" (seconds allowed), as
// milliseconds since 1970 UTC; none when it is no valid date and time.
std::optional<qint64> ParseUtcArgument(const QString& text);

inline const QString kUtcArgumentProblem =
    QStringLiteral("--utc must be a date and time like 2026-06-21T12:00");
