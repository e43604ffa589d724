// Starting with the session on Linux: the autostart entry in the test's own config
// folder, its Exec quoting, and the failures the options dialog must show.
#include "autostart.h"
#include "desktopentry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestAutostart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config_;

    // The autostart file the code under test is expected to use, inside the temporary config
    // folder, so each check compares against this one path.
    QString Entry() const { return config_->path() + "/autostart/tempora.desktop"; }

private slots:
    void init() {
        // Runs before every test: a new empty folder means no entry is left from an earlier test,
        // and XDG_CONFIG_HOME points there so nothing touches the real user's autostart folder.
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
    }

    void startWithTheSessionIsAnAutostartEntry() {
        // The path holds a blank and double quotes, so the Exec quoting must survive a full round
        // trip: StartAtLoginProgram has to give back exactly this string.
        const QString program = "/opt/my apps/tempora \"1\"";
        QCOMPARE(StartAtLoginProgram(), std::nullopt);
        QString error;
        QVERIFY(EnableStartAtLogin(program, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(AutostartEntryPath(), Entry());
        QVERIFY(QFile::exists(Entry()));
        QCOMPARE(StartAtLoginProgram(), program);
        QVERIFY(DisableStartAtLogin(&error));
        QVERIFY(!QFile::exists(Entry()));
        QCOMPARE(StartAtLoginProgram(), std::nullopt);
        QVERIFY(DisableStartAtLogin(&error)); // nothing to take away is no failure
    }

    void aDisabledEntryStartsNothing() {
        QVERIFY(EnableStartAtLogin("/usr/bin/tempora", nullptr));
        QFile entry(Entry());
        QVERIFY(entry.open(QIODevice::Append));
        // The entry file stays, but with Hidden=true appended it counts as switched off, so no
        // program is reported.
        entry.write("Hidden=true\n");
        entry.close();
        QCOMPARE(StartAtLoginProgram(), std::nullopt);
    }

    // A file where the autostart folder should be: the entry cannot be written, whoever
    // runs the test.
    void anEntryThatCannotBeWrittenIsReported() {
        // An empty file named "autostart" takes the place of the folder, so neither the folder nor
        // the entry inside it can be made.
        QFile blocker(config_->path() + "/autostart");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        QVERIFY(!EnableStartAtLogin("/usr/bin/tempora", &error));
        QVERIFY2(error.startsWith("Starting with the session could not be changed"),
                 qPrintable(error));
        QVERIFY2(error.contains(Entry() + " could not be written"), qPrintable(error));
        QCOMPARE(StartAtLoginProgram(), std::nullopt);
    }

    void anEntryThatCannotBeRemovedIsReported() {
        QVERIFY(QDir().mkpath(Entry() + "/inside")); // a folder of that name stays
        QString error;
        // A folder that still has content cannot be removed, so this fails, unlike the missing
        // entry above.
        QVERIFY(!DisableStartAtLogin(&error));
        QVERIFY2(error.contains(Entry() + " could not be removed"), qPrintable(error));
    }

    void execQuoting_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/tempora"
                               << "/usr/bin/tempora";
        QTest::newRow("space") << "/opt/a b/tempora"
                               << "\"/opt/a b/tempora\"";
        QTest::newRow("dollar and backslash") << "/opt/$x\\y"
                                              << "\"/opt/\\\\$x\\\\\\\\y\"";
        QTest::newRow("percent") << "/opt/100%/t"
                                 << "/opt/100%%/t";
    }
    void execQuoting() {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(QuoteExecArgument(path), exec);
        // Parsing the quoted form with a further argument after it must give back the original
        // path.
        QCOMPARE(FirstExecArgument(exec + " --minimized"), path);
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
