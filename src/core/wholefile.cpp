/*
 * Replaces a file through a QSaveFile so that a failure at any checked step leaves the old file as
 * it was, and turns system error numbers into reasons a user can read. A WholeFileWriter is driven
 * by Open, then Write, then Commit. The first failure records its reason and cancels the save, and
 * every later call then returns false. WriteFileWhole creates the folder and runs that sequence.
 * Tests can arm one failure that the next matching Open, Write, Sync or Commit step takes up,
 * through a setting shared by the whole file.
 */
#include "wholefile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Set by FailNextWriteAtForTesting and cleared by the first Injected call whose step matches it,
// so only one step fails.
std::optional<WriteStep> injectedFailure;

// True (with errno set as the system would) when a test wants this step to fail.
bool Injected(WriteStep step) {
    if (injectedFailure != step)
        return false;
    injectedFailure.reset();
    // Open fails as a denied permission and every other step as a full disk, so FileErrorReason
    // gives "permission denied" or "no space left on the disk".
    errno = step == WriteStep::Open ? EACCES : ENOSPC;
    return true;
}

int SyncToDisk(int handle) {
#ifdef Q_OS_WIN
    return _commit(handle);
#else
    return fsync(handle);
#endif
}

} // namespace

void FailNextWriteAtForTesting(std::optional<WriteStep> step) {
    injectedFailure = step;
}

QString FileErrorReason(int systemError) {
    switch (systemError) {
    case ENOSPC:
        return QStringLiteral("no space left on the disk");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
#endif
    case EROFS:
        return QStringLiteral("the folder is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied");
    default:
        return qt_error_string(systemError);
    }
}

WholeFileWriter::WholeFileWriter(const QString& path) : path_(path), file_(path) {}

bool WholeFileWriter::Fail(const QString& reason) {
    // Only the first reason is kept, so Error names the step that failed first and not a later
    // "not open for writing" check.
    if (reason_.isEmpty())
        reason_ = reason;
    file_.cancelWriting();
    return false;
}

QString WholeFileWriter::Error() const {
    // Empty while nothing failed; otherwise the path with native separators and the reason, such
    // as "folder\list.xml: permission denied".
    return reason_.isEmpty()
               ? reason_
               : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path_), reason_);
}

bool WholeFileWriter::Open() {
    const QFileInfo target(path_);
    // A path where nothing exists yet passes, so a new file can be created there.
    if (target.exists() && !target.isFile())
        return Fail(QStringLiteral("not a regular file"));
    // Unbuffered, so a write that finds the disk full fails here and says so.
    errno = 0;
    if (Injected(WriteStep::Open) || !file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(FileErrorReason(errno != 0 ? errno : EIO));
    return true;
}

bool WholeFileWriter::Write(const char* data, qint64 size) {
    // After a failure the save is already cancelled, so nothing more reaches the disk.
    if (!reason_.isEmpty())
        return false;
    if (!file_.isOpen())
        return Fail(QStringLiteral("not open for writing"));
    errno = 0;
    // A write may take only part of the data. The loop moves past what was written and tries the
    // rest, and a count of zero or less ends it as a failure.
    while (size > 0) {
        const qint64 written = Injected(WriteStep::Write) ? -1 : file_.write(data, size);
        if (written <= 0)
            return Fail(FileErrorReason(errno != 0 ? errno : EIO));
        data += written;
        size -= written;
    }
    return true;
}

bool WholeFileWriter::Commit() {
    if (!reason_.isEmpty())
        return false;
    if (!file_.isOpen())
        return Fail(QStringLiteral("not open for writing"));
    // Where the disk fills only on the way out of the cache, the sync is the last
    // place to hear of it before the old version is gone.
    errno = 0;
    if (Injected(WriteStep::Sync) || SyncToDisk(file_.handle()) != 0)
        return Fail(FileErrorReason(errno != 0 ? errno : EIO));
    if (Injected(WriteStep::Commit))
        return Fail(FileErrorReason(errno));
    // QSaveFile puts the new version in place here; a failure is described by its own error text
    // rather than by errno.
    if (!file_.commit())
        return Fail(file_.errorString());
    return true;
}

QString WriteFileWhole(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("%1: the folder cannot be made")
            .arg(QDir::toNativeSeparators(folder));
    WholeFileWriter writer(path);
    // The && stops at the first step that fails, and Error then holds that step's reason.
    if (writer.Open() && writer.Write(bytes) && writer.Commit())
        return {};
    return writer.Error();
}
