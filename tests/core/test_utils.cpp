/*
 * Checks RunShell and the folder helpers. RunShell takes a verb, a program or file, a parameter
 * string, a wait flag and a working folder. When waiting, it returns the program's exit code. When
 * not waiting, it returns 0 while the program runs on. Either way it returns -1 when nothing can
 * be started.
 */
#include "Utils.h"
#include "folders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestUtils : public QObject {
    Q_OBJECT
private slots:
    void runAndWaitGivesExitCode() {
        QCOMPARE(RunShell("open", "/bin/sh", "-c \"exit 3\"", true, QString()), 3);
    }

    void runsInTheGivenFolder() {
        QTemporaryDir dir;
        QCOMPARE(RunShell("open", "sh", "-c \"pwd > here.txt\"", true, dir.path()), 0);
        QFile out(dir.filePath("here.txt"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(out.readAll()).trimmed(), dir.path());
    }

    void withoutWaitingReturnsZero() {
        QTemporaryDir dir;
        QCOMPARE(RunShell("open", "/bin/sh", "-c \"touch started\"", false, dir.path()), 0);
        // Without waiting, the child may not have run yet, so the test polls for up to 5000 ms.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(dir.filePath("started")); }, 5000));
    }

    // Parameters reach the program as arguments, never through a shell.
    void parametersAreNotShellCommands() {
        QTemporaryDir dir;
        // A shell would split at the semicolon and create the injected file; echo only prints the
        // whole string.
        QCOMPARE(RunShell("open", "/bin/echo", "a; touch injected", true, dir.path()), 0);
        QVERIFY(!QFile::exists(dir.filePath("injected")));
    }

    void missingFileCannotStart() {
        QCOMPARE(RunShell("open", "/nonexistent/readme.txt", "", true, QString()), -1);
        QCOMPARE(RunShell("open", "no-such-program-here", "", false, QString()), -1);
    }

    void folders() {
        QTemporaryDir dir;
        // The variable stays set for the rest of the process; the city folder is that path plus
        // the program's folder name and a trailing slash.
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        QCOMPARE(GetLocalAppDataFolder(), dir.path());
        QCOMPARE(CityDataFolder(), dir.path() + "/LumenoWorldClock/");
        QVERIFY(GetWindowsFolder().endsWith('/'));
        QVERIFY(!GetTempFolder().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUtils)
#include "test_utils.moc"
