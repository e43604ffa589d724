#include "Utils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// A program to run, or empty when `file` is something to open with its default handler.
QString ProgramToRun(const QString& file) {
    const QFileInfo info(file);
    if (info.isFile() && info.isExecutable())
        return info.absoluteFilePath();
    if (!file.contains(u'/') && !file.contains(u':'))
        return QStandardPaths::findExecutable(file);
    return {};
}

int WaitForExit(QProcess& process) {
    // Poll rather than block, so the windows stay responsive meanwhile.
    while (!process.waitForFinished(100))
        QCoreApplication::processEvents();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

QString GetWindowsFolder() {
    return QCoreApplication::applicationDirPath() + u'/';
}

int RunShell(const QString& verb, const QString& file, const QString& parameters, bool wait,
             const QString& folder) {
    Q_UNUSED(verb); // the desktop's handlers know one verb: open
    QString program = ProgramToRun(file);
    QStringList arguments = QProcess::splitCommand(parameters);
    if (program.isEmpty()) {
        if (!file.contains(QStringLiteral("://")) && !QFileInfo::exists(file))
            return -1;
        program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        arguments = QStringList{file};
        if (program.isEmpty())
            return -1;
    }
    if (!wait)
        return QProcess::startDetached(program, arguments, folder) ? 0 : -1;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -1;
    return WaitForExit(process);
}
