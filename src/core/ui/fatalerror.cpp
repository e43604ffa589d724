/*
 * Reports a start-up failure. The message always goes to stderr and is flushed, and a critical
 * message box appears only when a QApplication instance exists. The process then exits with
 * failure, so FatalStartError never returns.
 */
#include "fatalerror.h"

#include "apptitle.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

QString FatalStartErrorCaption() {
    return ApplicationTitle() + QStringLiteral(" - Fatal Error");
}

QString FatalStartErrorText(const QString& reason) {
    return QStringLiteral("This application has failed to start because ") + reason +
           QStringLiteral(". Re-installing the application may fix this problem.");
}

void FatalStartError(const QString& reason) {
    const QString text = FatalStartErrorText(reason);
    std::fprintf(stderr, "%s: %s\n", qPrintable(FatalStartErrorCaption()), qPrintable(text));
    std::fflush(stderr);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, FatalStartErrorCaption(), text);
    std::exit(EXIT_FAILURE);
}
