#pragma once

#include "reminder.h"

#include <QByteArray>
#include <QString>

// The reminders file: UTF-8 XML with a byte-order mark, one element per line, CR LF
// after every line.

struct ReminderLoadResult {
    TRemList reminders;
    // Reminders whose date could not be read: kept with a zero date and nothing else.
    int badDates = 0;
    // Elements below the root without a date, left out.
    int undated = 0;
    // The file could not be opened, or is not well-formed XML: the reader's message. The
    // reminders read before and after the fault are kept.
    QString readError;
    // Nothing could be read (no permission, not a regular file, too large).
    bool unread = false;

    bool Complete() const { return badDates == 0 && undated == 0 && readError.isEmpty(); }
};

// Reads a reminders file. A missing file gives no reminders and no error. Each child
// element of the root is one reminder; "remdate" must come first in it, as the writer
// puts it.
[[nodiscard]] ReminderLoadResult LoadReminders(const QString& path);

// The exact bytes of the file for `reminders`.
QByteArray RemindersFileText(const TRemList& reminders);

// Replaces the file atomically (a temporary file renamed over it), creating its folder:
// a crash or a kill at any moment leaves either the old file or the new one. Returns an
// error text, empty on success.
[[nodiscard]] QString SaveReminders(const QString& path, const TRemList& reminders);

// Copies the file beside itself under a new name that tells it apart, before a file
// that was not read completely gets replaced. Returns the copy's path, empty on failure.
[[nodiscard]] QString KeepCopyOfReminderFile(const QString& path);
