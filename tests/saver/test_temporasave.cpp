// The program itself: command lines that end at once do so before anything needs a
// display, and a host window that does not exist is reported.
#include <QProcess>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray err;
    qint64 msecs = 0;
};

Run Temporasave(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + "/temporasave", arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError(), timer.elapsed()};
}

// No display of any kind: a program that made its application would fail.
QProcessEnvironment NoDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    return env;
}

} // namespace

class TestTemporasave : public QObject {
    Q_OBJECT

private slots:
    void endsAtOnce_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("unknown") << QStringList{"/X"};
        QTest::newRow("/SS") << QStringList{"/SS"};
        QTest::newRow("/PX begins with /P") << QStringList{"/PX", "1234"};
        QTest::newRow("/C:1234") << QStringList{"/C:1234"};
    }
    void endsAtOnce() {
        QFETCH(QStringList, arguments);
        const Run run = Temporasave(arguments, NoDisplay());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(run.msecs < 5000);
    }

    // "/p" names the window to draw into: an id that is none fails with the reason, before
    // anything needs a display; a good one needs the X display.
    void previewIds_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("no id") << QStringList{"/p"} << 2
                               << QByteArray("/p needs the id of the window to draw into");
        QTest::newRow("not a number")
            << QStringList{"/P", "preview"} << 2 << QByteArray("\"preview\" is none");
        QTest::newRow("/p: not a number")
            << QStringList{"/p:0xZZ"} << 2 << QByteArray("\"0xZZ\" is none");
        QTest::newRow("a good id, no display")
            << QStringList{"/p", "0x40000C"} << 1 << QByteArray("there is none");
    }
    void previewIds() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, said);
        const Run run = Temporasave(arguments, NoDisplay());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(said), run.err.constData());
    }

    void aHostWindowNeedsAnXDisplay() {
        QProcessEnvironment env = NoDisplay();
        env.insert("XSCREENSAVER_WINDOW", "0x40000C");
        const Run run = Temporasave({"--root"}, env);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("there is none"), run.err.constData());
    }

    void aHostWindowThatIsNotThereIsReported() {
        QProcessEnvironment env = NoDisplay();
        env.insert("DISPLAY", ":9999"); // no such server
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XSCREENSAVER_WINDOW", "0x40000C");
        const Run run = Temporasave({"--root"}, env);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("cannot connect to the X display"), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestTemporasave)
#include "test_temporasave.moc"
