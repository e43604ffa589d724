/*
 * Runs a program found on PATH, without a shell, and turns each way it can end into a result: not
 * installed, not started, not finished in time, or a failing exit. Only a normal exit with code
 * zero counts as ok.
 */
#include "toolprocess.h"

#include <QProcess>
#include <QStandardPaths>

ToolResult RunTool(const QString& program, const QStringList& arguments, int timeoutMs) {
    ToolResult result;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        result.error = QStringLiteral("\"%1\" is not installed.").arg(program);
        return result;
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.error = QStringLiteral("\"%1\" could not be started.").arg(program);
        return result;
    }
    // The timeout is counted again here, so a run can take up to twice timeoutMs. A process that
    // runs too long is killed and given one more second to end.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        result.error = QStringLiteral("\"%1\" did not answer.").arg(program);
        return result;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        // Only the first argument is named. For example, "xfconf-query -c" failed, then the
        // trimmed standard error, or a full stop when the tool wrote none.
        result.error = QStringLiteral("\"%1 %2\" failed%3")
                           .arg(program, arguments.value(0),
                                said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said);
        return result;
    }
    result.ok = true;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    return result;
}
