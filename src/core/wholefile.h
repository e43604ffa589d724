#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

// Replaces a file so that afterwards it is either the whole new version or the old one,
// untouched: every write and the final sync are checked, and the new contents are
// renamed over the old only when all of them succeeded. QSaveFile alone does not give
// that: its buffered writes meet a full disk only when it commits, and then it still
// renames an empty file over the old one.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path);

    // Starts the new version beside the file. False when it cannot, or when something
    // other than a regular file (a device, a pipe, a folder) stands at the path.
    bool Open();
    // Each write is checked; after the first failure nothing more is written.
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Syncs and puts the new version in place. False when any step so far failed; the
    // old file is then as it was and the new version is gone.
    bool Commit();

    // Why the file could not be written, naming it; empty while nothing failed.
    QString Error() const;
    // The same without the file's name.
    const QString& Reason() const { return reason_; }

private:
    bool Fail(const QString& reason);

    QString path_;
    QSaveFile file_;
    QString reason_;
};

// Writes `bytes` as the whole of `path`, creating its folder. Empty when written, else
// why not (naming the file); the old file is then untouched.
[[nodiscard]] QString WriteFileWhole(const QString& path, const QByteArray& bytes);

// The system's reason for a failed file operation, in words a user understands.
QString FileErrorReason(int systemError);

// For tests: makes the next writer fail at one step as the system would.
enum class WriteStep { Open, Write, Sync, Commit };
void FailNextWriteAtForTesting(std::optional<WriteStep> step);
