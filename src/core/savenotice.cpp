/*
 * Keeps a set of the things that are failing to save right now, and tells the reporter only when a
 * failure arrives while that set is empty.
 */
#include "savenotice.h"

#include <QSet>

#include <cstdio>

namespace {

SaveFailureReporter& Reporter() {
    static SaveFailureReporter reporter = [](const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    };
    return reporter;
}

QSet<QString>& Failing() {
    static QSet<QString> failing;
    return failing;
}

} // namespace

void SetSaveFailureReporter(SaveFailureReporter reporter) {
    Reporter() = std::move(reporter);
    Failing().clear();
}

QString SaveFailureMessage(const QString& what, const QString& error) {
    return QStringLiteral("Your changes could not be saved.\n\n%1: %2\n\n"
                          "Tempora tries again at your next change and when it ends.")
        .arg(what, error);
}

void ReportCannotSave(const QString& what, const QString& message) {
    QSet<QString>& failing = Failing();
    // Example: a store refused at start is told here, and a later failed save of the clocks is not
    // told, because the set already holds the store.
    const bool alreadyTold = !failing.isEmpty();
    failing.insert(what);
    if (!alreadyTold && Reporter())
        Reporter()(message);
}

void ReportSaveOutcome(const QString& what, const QString& error) {
    QSet<QString>& failing = Failing();
    if (error.isEmpty()) {
        // Only this entry is removed, so the next failure is told only after every other failing
        // thing has also saved.
        failing.remove(what);
        return;
    }
    const bool alreadyTold = !failing.isEmpty();
    failing.insert(what);
    if (!alreadyTold && Reporter())
        Reporter()(SaveFailureMessage(what, error));
}
