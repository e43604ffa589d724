#pragma once

#include "datetime.h"

#include <QList>
#include <QString>

// One reminder: a message to show when a city reaches a date and clock time in its own
// local time.
struct TRemInfo {
    TDateTime RemDate = 0; // only the calendar date counts; a time of day in it is ignored
    QString RemTime;       // "hh:mm AM/PM", as FormatRemTime writes it
    QString RemCity;       // a city name as written in the city file
    QString RemMsg;        // the message; line breaks are "\n"
    QString PlaySound;     // full path of a wave file, or empty
    int iShown = 0;        // 1 = already fired; anything else = still pending
    friend bool operator==(const TRemInfo&, const TRemInfo&) = default;
};

// The reminders in insertion order: the order of the file and of the editor's table.
using TRemList = QList<TRemInfo>;

inline constexpr int kReminderFired = 1;

inline bool IsFired(const TRemInfo& reminder) {
    return reminder.iShown == kReminderFired;
}
