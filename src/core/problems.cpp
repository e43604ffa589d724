/*
 * Keeps one process-wide reporter and the set of messages already reported, both guarded by one
 * mutex.
 */
#include "problems.h"

#include <QMutex>
#include <QSet>

#include <cstdio>

namespace {

struct Reporting {
    QMutex mutex;
    QSet<QString> reported;
    ProblemReporter reporter;
};

Reporting& TheReporting() {
    static Reporting reporting;
    return reporting;
}

} // namespace

void SetProblemReporter(ProblemReporter reporter) {
    Reporting& reporting = TheReporting();
    const QMutexLocker lock(&reporting.mutex);
    reporting.reporter = std::move(reporter);
}

void ReportProblemOnce(const QString& message) {
    Reporting& reporting = TheReporting();
    ProblemReporter reporter;
    {
        const QMutexLocker lock(&reporting.mutex);
        if (reporting.reported.contains(message))
            return;
        reporting.reported.insert(message);
        // The reporter is copied and then called after the lock is released, so a reporter that
        // itself reports a problem does not wait on a mutex its own thread holds.
        reporter = reporting.reporter;
    }
    if (reporter)
        reporter(message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}
