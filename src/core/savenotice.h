#pragma once

#include <QString>

#include <functional>

// What could not be saved is told once while saving keeps failing, whatever was being
// saved: a full disk gives one message, not one for each file and each change. Once a
// save succeeds again, the next failure is told again. Until a program sets its own
// reporter, the message goes to standard error.
using SaveFailureReporter = std::function<void(const QString& message)>;
// Also forgets what failed so far: the new reporter hears of the next failure.
void SetSaveFailureReporter(SaveFailureReporter reporter);

// How saving `what` ("The desktop clocks") went: an empty `error` means it was saved.
void ReportSaveOutcome(const QString& what, const QString& error);

// Tells `message` now, unless a failure was told already, and counts `what` as failing
// from then on: for a store known at the start to refuse every change.
void ReportCannotSave(const QString& what, const QString& message);

// The message a user is shown for a failed save.
QString SaveFailureMessage(const QString& what, const QString& error);
