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
        QTest::newRow("/P preview") << QStringList{"/P", "1234"};
        QTest::newRow("/C:1234") << QStringList{"/C:1234"};
    }
    void endsAtOnce() {
        QFETCH(QStringList, arguments);
        const Run run = Temporasave(arguments, NoDisplay());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(run.msecs < 5000);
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
