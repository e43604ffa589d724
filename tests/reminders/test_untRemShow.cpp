/*
 * Exercises the reminder popup TfrmRemShow as a user sees it: its heading and message text, its
 * fixed always-on-top frame, its Snooze, Close, Enter and Esc handling, its one-time sound on
 * show, and its centring on a main window or the screen. Each test builds its own popup. init and
 * cleanup bracket every test by routing sound playback into SoundRecorder::played and removing
 * that hook afterwards, so sound checks see only what the current test played.
 */
#include "untRemShow.h"

#include "messageboxcatcher.h"
#include "soundplayer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestRemShow : public QObject {
    Q_OBJECT

private slots:
    // Clearing before installing the recorder gives every test an empty record; the silence checks
    // rely on it.
    void init() {
        SoundRecorder::played.clear();
        SetWavePlayer(&SoundRecorder::Record);
    }
    // Drops the recorder hook after each test, so no later test inherits it by accident.
    void cleanup() { SetWavePlayer(nullptr); }

    void showsHeadingAndMessageLines() {
        TfrmRemShow popup("It is now 09:05 PM in Tokyo, Japan", "Call home\nthen sleep", "");
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(popup.windowTitle(), "Reminder");
        QCOMPARE(popup.findChild<QLabel*>("lblCity")->text(), "It is now 09:05 PM in Tokyo, Japan");
        auto* lbRem = popup.findChild<QPlainTextEdit*>("lbRem");
        QVERIFY(lbRem->isReadOnly());
        // The one line break in the message yields two blocks, so the text is shown as typed
        // rather than joined into one line.
        QCOMPARE(lbRem->document()->blockCount(), 2);
        QCOMPARE(popup.Message(), "Call home\nthen sleep");
    }

    void isASmallFixedWindowAlwaysOnTop() {
        TfrmRemShow popup("h", "m", "");
        QVERIFY(popup.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(popup.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(popup.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(popup.windowFlags() & Qt::WindowMaximizeButtonHint));
        // The window keeps 468 by 169 pixels; equal minimum and maximum sizes below mean it cannot
        // be resized.
        QCOMPARE(popup.size(), QSize(468, 169));
        QCOMPARE(popup.minimumSize(), popup.maximumSize());
    }

    // "Snooze 5 min" beside "Close" asks for the reminder again and closes; "Close" and
    // Enter only close.
    void snoozeAsksAgainAndCloses_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("snoozes");
        QTest::newRow("Snooze 5 min") << "btnSnooze" << 1;
        QTest::newRow("Close") << "btnClose" << 0;
        // A null button name makes the test press Return instead of clicking; Return must close
        // without asking to snooze.
        QTest::newRow("Enter") << QString() << 0;
    }
    void snoozeAsksAgainAndCloses() {
        QFETCH(QString, button);
        QFETCH(int, snoozes);
        TfrmRemShow popup("h", "m", "");
        QSignalSpy snoozed(&popup, &TfrmRemShow::SnoozeRequested);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        auto* snooze = popup.findChild<QPushButton*>("btnSnooze");
        auto* close = popup.findChild<QPushButton*>("btnClose");
        QCOMPARE(snooze->text(), "Snooze 5 min");
        // The same top edge, and Snooze's right edge left of Close's left edge, place Snooze on
        // Close's row and to its left.
        QCOMPARE(snooze->y(), close->y());
        QVERIFY(snooze->geometry().right() < close->x());
        if (button.isEmpty())
            QTest::keyClick(&popup, Qt::Key_Return);
        else
            QTest::mouseClick(popup.findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY(!popup.isVisible());
        QCOMPARE(snoozed.size(), snoozes);
    }

    void cityNamesAreNeverMarkup() {
        TfrmRemShow popup("It is now 09:05 PM in <b>Tokyo</b>", "<i>x</i>", "");
        // PlainText format makes the label show the angle brackets literally; the message is
        // handed back unchanged.
        QCOMPARE(popup.findChild<QLabel*>("lblCity")->textFormat(), Qt::PlainText);
        QCOMPARE(popup.Message(), "<i>x</i>");
    }

    void playsItsSoundOnceWhenShown() {
        TfrmRemShow popup("h", "m", "/sounds/chime.wav");
        // Nothing plays at construction; the sound is played once the popup is shown.
        QVERIFY(SoundRecorder::played.isEmpty());
        popup.show();
        QCOMPARE(SoundRecorder::played, QStringList{"/sounds/chime.wav"});
    }

    void aPopupWithoutSoundIsSilent_data() {
        QTest::addColumn<QString>("sound");
        QTest::newRow("empty") << "";
        // A path of blanks only counts as no sound, just like an empty one.
        QTest::newRow("blanks") << "   ";
    }
    void aPopupWithoutSoundIsSilent() {
        QFETCH(QString, sound);
        TfrmRemShow popup("h", "m", sound);
        popup.show();
        QVERIFY(SoundRecorder::played.isEmpty());
    }

    void aMissingSoundFileOpensSilentlyWithTheSystemPlayer() {
        // Removes the recorder inside the test so the missing file reaches the default playback
        // path; the check is that no modal dialog is left open afterwards.
        SetWavePlayer(nullptr);
        TfrmRemShow popup("h", "m", "/no/such/sound.wav");
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void closeAndEscapeClose_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Esc") << true;
    }
    void closeAndEscapeClose() {
        QFETCH(bool, escape);
        TfrmRemShow popup("h", "m", "");
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        if (escape)
            QTest::keyClick(&popup, Qt::Key_Escape);
        else
            popup.findChild<QPushButton*>("btnClose")->click();
        QVERIFY(!popup.isVisible());
    }

    void isCentredOnTheMainWindow() {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 100, 800, 400);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        TfrmRemShow popup("h", "m", "");
        popup.CentreOn(&mainWindow);
        // A two-pixel Manhattan tolerance absorbs integer rounding of the two centres; the popup's
        // geometry is compared with the main window's frame geometry, window frame included.
        QVERIFY(
            (popup.geometry().center() - mainWindow.frameGeometry().center()).manhattanLength() <=
            2);
    }

    void isCentredOnTheScreenWhenTheMainWindowIsHidden() {
        QWidget mainWindow;
        // The main window is never shown, so CentreOn must fall back to the available geometry of
        // the screen this widget belongs to.
        mainWindow.setGeometry(0, 0, 200, 100);
        TfrmRemShow popup("h", "m", "");
        popup.CentreOn(&mainWindow);
        const QRect screen = mainWindow.screen()->availableGeometry();
        QVERIFY((popup.geometry().center() - screen.center()).manhattanLength() <= 2);
    }
};

QTEST_MAIN(TestRemShow)
#include "test_untRemShow.moc"
