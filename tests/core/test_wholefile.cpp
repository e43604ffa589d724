// The file writer: a failure at any step leaves the old file whole and no stray file.
#include "wholefile.h"

#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Registered so WriteStep can be a column of the data-driven test below.
Q_DECLARE_METATYPE(WriteStep)

namespace {

// Written by init before every test; each failure case expects exactly these bytes afterwards.
const QByteArray kOld = "the old version, whole\n";

QByteArray Read(const QString& path) {
    QFile file(path);
    // A failed open yields a marker rather than empty bytes, so it never compares equal to real
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

    QString WrittenFile() { return dir_.filePath(QStringLiteral("data.dat")); }

private slots:
    // Qt runs init before and cleanup after each test function, while dir_ lives for the whole
    // class.
    void init() {
        QVERIFY(dir_.isValid());
        QFile file(WrittenFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(kOld), kOld.size());
    }

    void cleanup() {
        FailNextWriteAtForTesting(std::nullopt);
        // Clearing the injected failure keeps it from reaching the next test; removeRecursively
        // deletes the folder itself, so it is made again.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    void aWriteReplacesTheWholeFile() {
        const QByteArray bytes(100000, 'n');
        QCOMPARE(WriteFileWhole(WrittenFile(), bytes), QString());
        QCOMPARE(Read(WrittenFile()), bytes);
        // Only data.dat may remain, so no temporary file is left beside it.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"data.dat"});
    }

    void aFailedStepKeepsTheOldFile_data() {
        QTest::addColumn<WriteStep>("step");
        QTest::addColumn<QString>("reason");
        QTest::newRow("open") << WriteStep::Open << "permission denied";
        QTest::newRow("write") << WriteStep::Write << "no space left on the disk";
        QTest::newRow("sync") << WriteStep::Sync << "no space left on the disk";
        QTest::newRow("commit") << WriteStep::Commit << "no space left on the disk";
    }
    void aFailedStepKeepsTheOldFile() {
        QFETCH(WriteStep, step);
        QFETCH(QString, reason);
        FailNextWriteAtForTesting(step);
        const QString error = WriteFileWhole(WrittenFile(), QByteArray(5000, 'n'));
        // Each error is the native path, a colon and a space, then the row's reason.
        QCOMPARE(error, QDir::toNativeSeparators(WrittenFile()) + ": " + reason);
        QCOMPARE(Read(WrittenFile()), kOld);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"data.dat"});
    }

    // A real refusal from the system part way through: the file size limit.
    void aWriteCutShortBySystemKeepsTheOldFile() {
        QString error;
        {
            // The limit is scoped so it is lifted before the file is read back; 10000 bytes
            // against a 4096-byte limit makes the write fail part way.
            const FileSizeLimit limit(4096);
            QVERIFY(limit.IsSet());
            error = WriteFileWhole(WrittenFile(), QByteArray(10000, 'n'));
        }
        QVERIFY2(error.contains("File too large"), qPrintable(error));
        QCOMPARE(Read(WrittenFile()), kOld);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"data.dat"});
    }

    void somethingElseThanAFileIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
    }
    void somethingElseThanAFileIsLeftAlone() {
        QFETCH(QString, kind);
        QString target = dir_.filePath(kind);
        // Each kind is something other than a regular file: a named pipe, a folder, or the
        // existing device /dev/full.
        if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(target));
        else
            target = QStringLiteral("/dev/full");
        struct stat before {};
        QCOMPARE(stat(QFile::encodeName(target).constData(), &before), 0);

        const QString error = WriteFileWhole(target, "picture");
        QVERIFY2(error.endsWith(": not a regular file"), qPrintable(error));
        struct stat after {};
        QCOMPARE(stat(QFile::encodeName(target).constData(), &after), 0);
        // The same mode and inode show the target was neither replaced nor changed in kind.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    void aLinkIsWrittenThrough() {
        const QString link = dir_.filePath(QStringLiteral("link.dat"));
        QVERIFY(QFile::link(WrittenFile(), link));
        QCOMPARE(WriteFileWhole(link, "new"), QString());
        QCOMPARE(Read(WrittenFile()), QByteArray("new"));
        // The bytes went to the link's target, and the link is still a link rather than a regular
        // file put in its place.
        QVERIFY(QFileInfo(link).isSymLink());
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_wholefile.moc"
