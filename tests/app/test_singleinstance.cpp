// The single-copy lock on the lock files a copy may find: none, a live copy's, a crashed
// copy's, one from another computer sharing the folder, a damaged one; and folders where
// none can be made.
#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

void WriteLock(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// The process id of a program that has ended.
qint64 DeadProcess() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void aSecondCopyIsRefused() {
        QTemporaryDir folder;
        SingleInstance first(folder.path() + "/data");
        QCOMPARE(first.Acquire(), SingleInstance::Outcome::Acquired);
        QVERIFY(QFile::exists(folder.path() + "/data/tempora.lock"));
        SingleInstance second(folder.path() + "/data");
        QCOMPARE(second.Acquire(), SingleInstance::Outcome::HeldByAnotherCopy);
        QCOMPARE(second.Message(), QString("Ruriv avivo is already running!"));
    }

    void foundLockFile_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<SingleInstance::Outcome>("outcome");
        QTest::addColumn<QString>("said"); // a part of the message
        const QByteArray here = QSysInfo::machineHostName().toUtf8();
        const QByteArray dead = QByteArray::number(DeadProcess());
        QTest::newRow("a crashed copy's") << dead + "\ntempora\n" + here + "\n"
                                          << SingleInstance::Outcome::Acquired << QString();
        QTest::newRow("another computer's")
            << dead + "\ntempora\nelsewhere.example\n"
            << SingleInstance::Outcome::HeldByAnotherCopy
            << QString("the computer \"elsewhere.example\" (process %1)").arg(dead);
        QTest::newRow("empty") << QByteArray() << SingleInstance::Outcome::HeldByAnotherCopy
                               << QString("names no copy of Tempora");
        QTest::newRow("no process id")
            << QByteArray("tempora\n\n") << SingleInstance::Outcome::HeldByAnotherCopy
            << QString("names no copy of Tempora");
    }
    void foundLockFile() {
        QFETCH(QByteArray, contents);
        QFETCH(SingleInstance::Outcome, outcome);
        QFETCH(QString, said);
        QTemporaryDir folder;
        WriteLock(folder.filePath("tempora.lock"), contents);
        SingleInstance instance(folder.path());
        QCOMPARE(instance.Acquire(), outcome);
        QVERIFY2(instance.Message().contains(said), qPrintable(instance.Message()));
        if (outcome != SingleInstance::Outcome::Acquired) {
            // The user is told which file to delete when the copy no longer runs.
            QVERIFY(instance.Message().contains(QDir::toNativeSeparators(instance.LockPath())));
            QVERIFY(instance.Message().startsWith("Ruriv avivo is already running!"));
        }
    }

    // The data folder is a file, or lies under one: the program says so and why.
    void noLockCanBeMade_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("the folder is a file") << "file";
        QTest::newRow("under a file") << "file/LumenoWorldClock";
    }
    void noLockCanBeMade() {
        QFETCH(QString, folder);
        QTemporaryDir home;
        WriteLock(home.filePath("file"), "not a folder");
        SingleInstance instance(home.filePath(folder));
        QCOMPARE(instance.Acquire(), SingleInstance::Outcome::Failed);
        const QString message = instance.Message();
        QVERIFY2(message.contains(QDir::toNativeSeparators(home.filePath(folder))),
                 qPrintable(message));
        QVERIFY2(message.contains(QString("\"%1\" is not a folder")
                                      .arg(QDir::toNativeSeparators(home.filePath("file")))),
                 qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
