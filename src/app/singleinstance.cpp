#include "singleinstance.h"

#include <QDir>
#include <QStandardPaths>

bool SingleInstance::Acquire() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    lock_ = std::make_unique<QLockFile>(folder + QStringLiteral("/tempora.lock"));
    lock_->setStaleLockTime(0); // a lock is stale only when its process is gone
    return lock_->tryLock(0);
}
