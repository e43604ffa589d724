// Real signals sent to the test process: each asks for a quit once, the usual actions come
// back after it, a signal ignored at start stays ignored, and the main window ends the
// program on it even with a message box open that refuses to close.
#include "mainwindow.h"
#include "quitsignals.h"
#include "settings.h"
#include "settingsvalues.h"
#include "wcsettings.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>

#include <signal.h>
#include <unistd.h>

namespace {

using Handler = void (*)(int);

Handler CurrentHandler(int signalNumber) {
    struct sigaction now {};
    sigaction(signalNumber, nullptr, &now);
    return now.sa_handler;
}

void Send(int signalNumber) {
    QCOMPARE(::kill(::getpid(), signalNumber), 0);
}

extern "C" void TestHandler(int) {}

} // namespace

class TestQuitSignals : public QObject {
    Q_OBJECT

private slots:
    void eachSignalAsksOnce_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM (logout, kill)") << int(SIGTERM);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
        QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    }
    void eachSignalAsksOnce() {
        QFETCH(int, signalNumber);
        const std::array found{CurrentHandler(SIGTERM), CurrentHandler(SIGINT),
                               CurrentHandler(SIGHUP)};
        QuitSignals quit;
        QCOMPARE(quit.Error(), QString());
        QVERIFY(CurrentHandler(signalNumber) != found[0]);
        QSignalSpy requests(&quit, &QuitSignals::QuitRequested);
        Send(signalNumber);
        Send(signalNumber); // before the event loop has seen the first
        QTRY_COMPARE(requests.count(), 1);
        QCOMPARE(requests.at(0).at(0).toInt(), signalNumber);
        QTest::qWait(50);
        QCOMPARE(requests.count(), 1);
        // A stop that hangs is ended by the next signal, as without these handlers.
        QVERIFY(CurrentHandler(SIGTERM) == found[0]);
        QVERIFY(CurrentHandler(SIGINT) == found[1]);
        QVERIFY(CurrentHandler(SIGHUP) == found[2]);
    }

    // nohup, or a shell's background job: closing the terminal must not end the program.
    void signalIgnoredAtStartStaysIgnored() {
        ::signal(SIGHUP, SIG_IGN);
        {
            QuitSignals quit;
            QSignalSpy requests(&quit, &QuitSignals::QuitRequested);
            QVERIFY(CurrentHandler(SIGHUP) == SIG_IGN);
            Send(SIGHUP);
            Send(SIGTERM);
            QTRY_COMPARE(requests.count(), 1);
            QCOMPARE(requests.at(0).at(0).toInt(), int(SIGTERM));
            QVERIFY(CurrentHandler(SIGHUP) == SIG_IGN);
        }
        QVERIFY(CurrentHandler(SIGHUP) == SIG_IGN);
        ::signal(SIGHUP, SIG_DFL);
    }

    void endingGivesBackTheHandlersFound() {
        ::signal(SIGINT, TestHandler);
        {
            QuitSignals quit;
            QVERIFY(CurrentHandler(SIGINT) != TestHandler);
        }
        QVERIFY(CurrentHandler(SIGINT) == &TestHandler);
        ::signal(SIGINT, SIG_DFL);
    }

    void oneSetOfHandlersAtATime() {
        QuitSignals first;
        QuitSignals second;
        QCOMPARE(first.Error(), QString());
        QVERIFY(!second.Error().isEmpty());
    }

    // The program's own stop: the main window closes as on "Exit" (storing its position)
    // and the event loop ends, whatever message box is open meanwhile.
    void mainWindowEndsWithAMessageOpen_data() {
        QTest::addColumn<bool>("closable");
        QTest::newRow("a message closing on Escape") << true;
        QTest::newRow("a message that refuses to close") << false;
    }
    void mainWindowEndsWithAMessageOpen() {
        QFETCH(bool, closable);
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        QApplication::setQuitOnLastWindowClosed(false); // as the program: the tray lives on
        TWorldClock window;
        TWCSettings settings(window.Model(), window.HotKeys());
        window.SetSettings(&settings);
        QCOMPARE(settings.FormCreate(), QString());
        window.show();
        QuitSignals quit;
        connect(&quit, &QuitSignals::QuitRequested, &window, &TWorldClock::ExitProgram);

        bool messageReturned = false;
        QTimer::singleShot(0, &window, [&] {
            // No parent: closing the main window would take the box along.
            QMessageBox box(QMessageBox::Question, "Question", "Keep it?");
            box.addButton(QMessageBox::Ok);
            box.addButton(closable ? QMessageBox::Cancel : QMessageBox::Save);
            QTimer::singleShot(50, [] { Send(SIGTERM); });
            box.exec();
            messageReturned = true;
        });
        // Fails the test instead of hanging it when the signal does not end the loop.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(20000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(messageReturned);
        QCOMPARE(ReadRegBinary(SettingsKey, "Window Position").status,
                 BinaryValue::Status::Present);
    }
};

QTEST_MAIN(TestQuitSignals)
#include "test_quitsignals.moc"
