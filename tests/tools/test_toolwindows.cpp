// How the main window opens the tools: single instances, toggled by the hot keys.
#include "toolwindows.h"

#include "folders.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

// Runs `check` once the modal loop of the window being opened is running.
void WhenOpen(std::function<void()> check) {
    // A zero-delay timer fires only when an event loop next handles events, so the check has to be
    // queued before the call that starts the window's loop; queued after it, the check would wait
    // until that loop had ended.
    QTimer::singleShot(0, std::move(check));
}

} // namespace

// Each test queues its checks with WhenOpen and then makes the call that opens a tool; that call
// returns only once the queued check has closed the tool, so the asserts after it see the state
// after closing.
class TestToolWindows : public QObject {
    Q_OBJECT

private slots:
    void theHotKeyOpensAndClosesTheCalendar() {
        QString seen;
        bool single = false;
        WhenOpen([&seen, &single] {
            // The pointer from the first call is kept so that, after ShowCalendar, a second call
            // can be compared with it by address.
            QWidget* open = OpenCalendar();
            seen = open->metaObject()->className();
            ShowCalendar(); // already open: brought to the front, no second window
            single = OpenCalendar() == open;
            ToggleCalendar();
        });
        // No calendar is open yet, so this toggle opens one; the toggle inside the check closes it
        // again and lets this call return.
        ToggleCalendar();
        QCOMPARE(seen, QString("TWCCalendar"));
        QVERIFY(single);
        // Once closed, the calendar is no longer reported as open.
        QCOMPARE(OpenCalendar(), nullptr);
    }

    void theHotKeysOpenAndCloseTheFinderAndTheDialCodes() {
        bool finderOpen = false;
        WhenOpen([&finderOpen] {
            // The second call is made only after the null test, so isVisible is never called on a
            // null pointer.
            finderOpen = OpenTimeFinder() != nullptr && OpenTimeFinder()->isVisible();
            ToggleTimeFinder();
        });
        // The finder is opened with Show and closed with Toggle, while the dial codes below are
        // opened and closed by Toggle alone.
        ShowTimeFinder();
        QVERIFY(finderOpen);
        QCOMPARE(OpenTimeFinder(), nullptr);

        bool codesOpen = false;
        WhenOpen([&codesOpen] {
            codesOpen = OpenDialCodes() != nullptr;
            ToggleDialCodes();
        });
        ToggleDialCodes();
        QVERIFY(codesOpen);
        QCOMPARE(OpenDialCodes(), nullptr);
    }

    void theToolsBelongToTheMainWindow() {
        QWidget mainWindow;
        // The owner is set before the tool is opened, so the calendar gets its parent when it is
        // made.
        SetToolWindowOwner(&mainWindow);
        QWidget* owner = nullptr;
        WhenOpen([&owner] {
            owner = OpenCalendar()->parentWidget();
            // Closing the calendar directly, rather than with the hot key, also ends the
            // ShowCalendar call.
            OpenCalendar()->close();
        });
        ShowCalendar();
        // The owner is cleared while mainWindow, a local of this test, still exists.
        SetToolWindowOwner(nullptr);
        QCOMPARE(owner, &mainWindow);
    }

    void theConverterIsModalAndClosesWithEscape() {
        QString shown;
        WhenOpen([&shown] {
            // The converter is shown without handing back a pointer, so it is found as the
            // application's active modal widget.
            QWidget* dialog = QApplication::activeModalWidget();
            shown = dialog->metaObject()->className();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ShowTimeZoneConverter(nullptr);
        QCOMPARE(shown, QString("TfrmTZConv"));
    }

    void theManagerWritesTheCityFileWhenItCloses() {
        // The folder may not exist yet on a fresh machine, so it is created before the file is
        // written.
        QDir().mkpath(CityDataFolder());
        const QString path = CityDataFolder() + "citydata.dat";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file has no XML declaration, so a declaration found later can only come from the
        // manager writing the file again.
        file.write("<citydata><city><name>Paris, France</name></city></citydata>");
        file.close();
        // The manager is closed without any change, so the file is written on closing even when
        // nothing was edited.
        WhenOpen([] { QApplication::activeModalWidget()->close(); });
        ShowCityManager(nullptr);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(written.startsWith("<?xml")); // written back as a whole document
        QVERIFY(written.contains("<name>Paris, France</name>"));
    }
};

QTEST_MAIN(TestToolWindows)
#include "test_toolwindows.moc"
