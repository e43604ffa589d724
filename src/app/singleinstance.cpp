#include "singleinstance.h"

#include "folders.h"
#include "wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>

#include <cerrno>

namespace {

const QString kLockName = QStringLiteral("tempora.lock");

// The system's reason why no file can be made in `folder`, found by making one: the lock
// file does not tell. Where the folder is missing, its nearest existing parent is tried,
// since that is where making it failed.
QString WhyNoFileIn(const QString& folder) {
    QFileInfo place(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!place.exists() && !place.isRoot())
        place = QFileInfo(place.absolutePath());
    if (!place.isDir())
        return QStringLiteral("\"%1\" is not a folder")
            .arg(QDir::toNativeSeparators(place.absoluteFilePath()));
    QTemporaryFile probe(place.absoluteFilePath() + QStringLiteral("/.tempora-probe-XXXXXX"));
    errno = 0;
    if (!probe.open())
        return errno != 0 ? FileErrorReason(errno) : probe.errorString();
    const QByteArray bytes(64, 'x'); // as much as a lock file holds: a full disk shows here
    if (probe.write(bytes) != bytes.size() || !probe.flush())
        return errno != 0 ? FileErrorReason(errno) : probe.errorString();
    return QStringLiteral("the system gives no reason");
}

} // namespace

SingleInstance::SingleInstance() : SingleInstance(CityDataFolder()) {}

SingleInstance::SingleInstance(const QString& folder) : folder_(folder) {}

QString SingleInstance::LockPath() const {
    return QDir(folder_).filePath(kLockName);
}

SingleInstance::Outcome SingleInstance::Acquire() {
    QDir().mkpath(folder_); // a failure shows as the lock's
    lock_ = std::make_unique<QLockFile>(LockPath());
    lock_->setStaleLockTime(0); // stale only when its process is gone, never by its age
    if (lock_->tryLock(0))
        return Outcome::Acquired;
    if (lock_->error() == QLockFile::LockFailedError) {
        message_ = HeldMessage();
        return Outcome::HeldByAnotherCopy;
    }
    message_ = FailedMessage();
    return Outcome::Failed;
}

QString SingleInstance::HeldMessage() const {
    const QString running = QStringLiteral("Ruriv avivo is already running!");
    qint64 pid = 0;
    QString host;
    QString program;
    const QString lockFile = QDir::toNativeSeparators(LockPath());
    if (!lock_->getLockInfo(&pid, &host, &program)) {
        // Unreadable: a copy making it at this instant, or one that crashed before it had
        // written it. Not taken over: which of the two cannot be told.
        return running + QStringLiteral("\n\nThe lock file \"%1\" names no copy of Tempora. "
                                        "If Tempora is not running, delete the file.")
                             .arg(lockFile);
    }
    // A copy on another computer sharing this data folder: whether it still runs cannot be
    // told from here, so its lock is never taken over. The computer's name comes from the
    // file; filled in with the others at once, a "%2" in it stays text.
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        return running + QStringLiteral("\n\nIt runs on the computer \"%1\" (process %2), "
                                        "with the same data folder. If Tempora no longer "
                                        "runs there, delete \"%3\".")
                             .arg(host, QString::number(pid), lockFile);
    }
    return running;
}

QString SingleInstance::FailedMessage() const {
    return QStringLiteral("Your clocks, reminders and cities cannot be saved: %1 (%2).\n\n"
                          "Tempora runs on with what it could read, but cannot keep a second "
                          "copy from starting meanwhile.")
        .arg(WhyNoFileIn(folder_), QDir::toNativeSeparators(QDir::cleanPath(folder_)));
}
