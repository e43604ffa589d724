/*
 * Tests the reminder service against a fake clock and a fresh data folder. Each test writes a
 * reminders file, builds a service parented to a hidden main window, loads it, and runs the check
 * by calling tmrRemTimer directly. It then inspects the visible popups, the bytes on disk and any
 * caught message boxes. init recreates the folder before every test and routes sounds to a
 * recorder; cleanup removes that hook. The helpers replay the timer until a popup appears, and
 * they script the modal editor from a zero-delay single shot that runs inside OpenEditor's modal
 * loop.
 */
#include "reminderservice.h"

#include "citytable.h"
#include "dateformat.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "folders.h"
#include "messageboxcatcher.h"
#include "reminderfile.h"
#include "reminderfixtures.h"
#include "savefailures.h"
#include "soundchoice.h"
#include "soundplayer.h"
#include "untRemShow.h"
#include "untRemind.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <sys/stat.h>

namespace {

// 09:05 PM in Tokyo on 5 March 2011.
const TDateTime kTokyoMinuteUtc = Utc(2011, 3, 5, 12, 5, 20);

// The reminders file every test writes and checks, inside the folder that init empties and
// recreates.
QString FilePath() {
    return CityDataFolder() + "reminders.dat";
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray Read(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Stops the whole run with qFatal when the file cannot be opened, instead of letting a test go on
// without its input.
void Write(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    out.write(bytes);
}

// Only visible popups count, so a popup that was closed but is not yet deleted is left out.
QStringList Headings(const ReminderService& service) {
    QStringList headings;
    for (TfrmRemShow* popup : service.Popups()) {
        if (popup->isVisible())
            headings.append(popup->Heading());
    }
    return headings;
}

// Whether the reminder was already fired on disk when its sound started.
QList<int> g_shownOnDiskWhenPlayed;
// Installed as the wave player, it reloads the file at the moment a sound starts and records the
// first reminder's iShown, or -1 when the file holds none.
void RecordFileState(const QString&) {
    const ReminderLoadResult onDisk = LoadReminders(FilePath());
    g_shownOnDiskWhenPlayed.append(onDisk.reminders.isEmpty() ? -1
                                                              : onDisk.reminders.first().iShown);
}

// Lets the check's timer run out again and again against the fake clock, which goes on
// by the timer's interval less `early` ms each time, until a popup shows; returns the
// clock's time then. Gives up after ten minutes of the fake clock.
TDateTime RunTimerUntilAPopup(FakeClock& clock, ReminderService& service, const QTimer& timer,
                              int early) {
    // Returns 0 both when the timer has stopped and when ten fake minutes pass; 0 lies outside
    // every time window the callers accept, so their check fails.
    const TDateTime giveUp = clock.NowUtc() + 10 * kOneMinute;
    while (clock.NowUtc() < giveUp) {
        // With the timer stopped, nothing would ever run the check again.
        if (!timer.isActive())
            return 0;
        // At least 1 ms, so the clock still moves when the interval is 0 (the first check) or not
        // larger than early; for example, interval 0 with early 3 gives 1.
        const int wait = std::max(1, timer.interval() - early);
        // Converts milliseconds into TDateTime units through kOneSecond / 1000.
        clock.SetUtc(clock.NowUtc() + wait * kOneSecond / 1000);
        // Runs the slot by hand, as the expired timer would.
        service.tmrRemTimer();
        if (!service.Popups().isEmpty())
            return clock.NowUtc();
    }
    return 0;
}

// Runs `steps` once the editor is up, then closes it.
void WhenEditorOpens(std::function<void(TfrmRemind*)> steps) {
    // Queued before OpenEditor is called, so it only runs once the editor's modal loop is
    // processing events. A failed QVERIFY here leaves only this lambda. reject() then ends the
    // loop so that OpenEditor returns.
    QTimer::singleShot(0, [steps] {
        auto* editor = qobject_cast<TfrmRemind*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        steps(editor);
        editor->reject();
    });
}

} // namespace

// mainWindow_ parents every service and stays hidden except in the one test that shows it for the
// window-modal editor.
class TestReminderService : public QObject {
    Q_OBJECT

    QWidget mainWindow_;

private slots:
    // Set once for the whole run; tests that swap the city table put TestCities back themselves.
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        SetCityTable(TestCities());
    }
    // Every test starts with a data folder that holds only a citydata.dat naming two cities. The
    // sound and file-state recorders are emptied, and sounds go to SoundRecorder instead of a real
    // player.
    void init() {
        QDir(CityDataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(CityDataFolder()));
        Write(CityDataFolder() + "citydata.dat", CityFileText({"Tokyo, Japan", "Paris, France"}));
        g_shownOnDiskWhenPlayed.clear();
        SoundRecorder::played.clear();
        SetWavePlayer(&SoundRecorder::Record);
    }
    // Also undoes the player that aDueReminderIsSavedFiredThenShown swaps in.
    void cleanup() { SetWavePlayer(nullptr); }

    // The first check comes as soon as the program runs, each next one at the start of
    // a minute.
    void checksAtOnceThenAtEachMinutesStart() {
        // Starts at 00:59:47.300, so 12.7 s remain until the next minute begins.
        FakeClock clock(Utc(2011, 3, 5, 0, 59, 47) + 300 * kOneSecond / 1000);
        ReminderService service(&mainWindow_);
        // Tests find the timer by its object name "tmrRem".
        QTimer* timer = service.findChild<QTimer*>("tmrRem");
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        // Interval 0 means the first check runs as soon as the event loop does.
        QCOMPARE(timer->interval(), 0);
        service.tmrRemTimer();
        QVERIFY(timer->isActive());
        // 60 s − 47.3 s = 12.7 s: after the first check, the timer is set to land exactly on
        // 01:00:00.000.
        QCOMPARE(timer->interval(), 12'700);
    }

    // The timer is played against a fake clock: each time it runs out, the clock has gone
    // on by its interval (less `early` milliseconds, as a timer may wake a little early).
    void aReminderComesWithinASecondOfItsMinute_data() {
        QTest::addColumn<TDateTime>("start");
        QTest::addColumn<int>("early");
        const TDateTime ms = kOneSecond / 1000;
        // Each row starts at a different distance from 01:00 UTC, the reminder's minute.
        QTest::newRow("12.7 s before") << Utc(2011, 3, 5, 0, 59, 47) + 300 * ms << 0;
        QTest::newRow("90 s before") << Utc(2011, 3, 5, 0, 58, 30) << 0;
        // Only 1 ms remains, so the next interval has to be 1 ms and not a full minute.
        QTest::newRow("1 ms before") << Utc(2011, 3, 5, 0, 59, 59) + 999 * ms << 0;
        // Each wake comes 3 ms before the interval ends, so the clock reaches the minute's start
        // later than the timer aimed for.
        QTest::newRow("waking 3 ms early") << Utc(2011, 3, 5, 0, 58, 59) + 500 * ms << 3;
        // Starting exactly on a minute boundary, one minute before the reminder.
        QTest::newRow("on the minute before") << Utc(2011, 3, 5, 0, 59, 0) << 0;
    }
    // Passes when the popup shows between 01:00:00 and 01:00:01 UTC; on failure, the actual time
    // is printed.
    void aReminderComesWithinASecondOfItsMinute() {
        QFETCH(TDateTime, start);
        QFETCH(int, early);
        // 10:00 AM in Tokyo is 01:00 UTC.
        QVERIFY(SaveReminders(FilePath(), {Reminder("Tokyo, Japan", 2011, 3, 5, "10:00 AM")})
                    .isEmpty());
        FakeClock clock(start);
        ReminderService service(&mainWindow_);
        service.Load();
        QTimer* timer = service.findChild<QTimer*>("tmrRem");
        const TDateTime firedAt = RunTimerUntilAPopup(clock, service, *timer, early);
        QVERIFY2(firedAt >= Utc(2011, 3, 5, 1, 0, 0) && firedAt <= Utc(2011, 3, 5, 1, 0, 1),
                 qPrintable(FormatDateTime("hh:nn:ss.zzz", firedAt)));
        QCOMPARE(Headings(service), QStringList{"It is now 10:00 AM in Tokyo, Japan"});
    }

    // "Snooze 5 min" shows the reminder again five minutes after it was pressed, with the
    // city's time then; the reminder itself stays fired.
    void snoozeShowsItAgainFiveMinutesLater() {
        QVERIFY(SaveReminders(FilePath(), {Reminder("Tokyo, Japan", 2011, 3, 5, "10:00 AM")})
                    .isEmpty());
        FakeClock clock(Utc(2011, 3, 5, 1, 0, 0));
        ReminderService service(&mainWindow_);
        service.Load();
        service.tmrRemTimer();
        // QPointer turns null once the popup is deleted, which QTRY_VERIFY waits for.
        QPointer<TfrmRemShow> popup = service.Popups().first();
        // Snooze is pressed at 01:00:20, so the popup is expected again between 01:05:20 and
        // 01:05:21.
        clock.SetUtc(Utc(2011, 3, 5, 1, 0, 20));
        popup->findChild<QPushButton*>("btnSnooze")->click();
        QTRY_VERIFY(popup.isNull());
        // The bytes after the snooze, compared again after the second showing: neither the wait
        // nor the re-showing writes the file.
        const QByteArray fileAfterSnooze = Read(FilePath());

        QTimer* timer = service.findChild<QTimer*>("tmrRem");
        const TDateTime shownAgain = RunTimerUntilAPopup(clock, service, *timer, 0);
        QVERIFY2(shownAgain >= Utc(2011, 3, 5, 1, 5, 20) && shownAgain <= Utc(2011, 3, 5, 1, 5, 21),
                 qPrintable(FormatDateTime("hh:nn:ss.zzz", shownAgain)));
        QCOMPARE(Headings(service), QStringList{"It is now 10:05 AM in Tokyo, Japan"});
        QCOMPARE(service.Popups().first()->Message(), "Call home");
        // The reminder stays fired (iShown 1) through the snooze.
        QCOMPARE(service.Reminders().first().iShown, 1);
        QCOMPARE(Read(FilePath()), fileAfterSnooze);

        // Once only: closing it this time ends it.
        service.Popups().first()->findChild<QPushButton*>("btnClose")->click();
        // Fifteen minutes later, well past any further snooze time, a check must bring no popup
        // back.
        clock.SetUtc(Utc(2011, 3, 5, 1, 20, 0));
        service.tmrRemTimer();
        QTRY_VERIFY(service.Popups().isEmpty());
    }

    // The check runs at each minute's start: a reminder set for the minute that is already
    // running is checked at once, or it would never come.
    void aReminderSetForTheRunningMinuteComesAtOnce() {
        // With Tokyo as the only city, index 0 of cboCity is Tokyo; the full table is restored at
        // the end.
        SetCityTable({Tokyo()});
        // 01:00:30 UTC is halfway through 10:00 AM Tokyo time, the minute the reminder is set for
        // below.
        FakeClock clock(Utc(2011, 3, 5, 1, 0, 30));
        ReminderService service(&mainWindow_);
        service.Load();
        WhenEditorOpens([&service](TfrmRemind* editor) {
            editor->findChild<QDateEdit*>("dtpDate")->setDate(QDate(2011, 3, 5));
            editor->findChild<QTimeEdit*>("dtpTime")->setTime(QTime(10, 0));
            editor->findChild<QComboBox*>("cboCity")->setCurrentIndex(0);
            editor->findChild<QPlainTextEdit*>("edMsg")->setPlainText("now");
            editor->findChild<QPushButton*>("btnSet")->click();
            // The clock is never advanced: the popup has to come from setting the reminder itself.
            QTRY_COMPARE(Headings(service), QStringList{"It is now 10:00 AM in Tokyo, Japan"});
        });
        service.OpenEditor();
        SetCityTable(TestCities());
    }

    // init leaves no reminders file, so Load has nothing to read.
    void aMissingFileIsAnEmptyListWithoutMessage() {
        MessageBoxCatcher boxes;
        ReminderService service(&mainWindow_);
        service.Load();
        // Gives a queued message box time to show before the test checks that none did.
        QTest::qWait(20);
        QVERIFY(service.Reminders().isEmpty());
        QVERIFY(boxes.texts.isEmpty());
    }

    void aDueReminderIsSavedFiredThenShown() {
        TRemInfo reminder = Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "Call home");
        // A sound is set so the player runs, and RecordFileState can look at the file at that
        // moment.
        reminder.PlaySound = "/sounds/chime.wav";
        QVERIFY(SaveReminders(FilePath(), {reminder}).isEmpty());
        SetWavePlayer(&RecordFileState);
        FakeClock clock(kTokyoMinuteUtc);

        ReminderService service(&mainWindow_);
        service.Load();
        service.tmrRemTimer();
        QCOMPARE(Headings(service), QStringList{"It is now 09:05 PM in Tokyo, Japan"});
        QCOMPARE(service.Popups().first()->Message(), "Call home");
        // The file already held iShown 1 when the sound started: the fired state is saved before
        // the sound plays.
        QCOMPARE(g_shownOnDiskWhenPlayed, QList<int>{1});
        QCOMPARE(service.Reminders().first().iShown, 1);

        // A second check within the same minute must not show the reminder again.
        service.tmrRemTimer(); // the next tick of the same minute
        QCOMPARE(service.Popups().size(), 1);
    }

    void aRestartDoesNotFireItAgain() {
        QVERIFY(SaveReminders(FilePath(), {Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM")})
                    .isEmpty());
        FakeClock clock(kTokyoMinuteUtc);
        {
            // The first service fires the reminder and is destroyed; the second sees the fired
            // state only through the file.
            ReminderService first(&mainWindow_);
            first.Load();
            first.tmrRemTimer();
            QCOMPARE(first.Popups().size(), 1);
        } // killed here: nothing else is saved
        ReminderService second(&mainWindow_);
        second.Load();
        second.tmrRemTimer();
        QVERIFY(second.Popups().isEmpty());
    }

    void twoDueRemindersShowTwoPopups() {
        // Both reminders are due, and their city names differ only in case; each heading keeps its
        // own reminder's spelling.
        QVERIFY(SaveReminders(FilePath(), {Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "one"),
                                           Reminder("tokyo, japan", 2011, 3, 5, "09:05 PM", "two")})
                    .isEmpty());
        FakeClock clock(kTokyoMinuteUtc);
        ReminderService service(&mainWindow_);
        service.Load();
        service.tmrRemTimer();
        QCOMPARE(Headings(service), (QStringList{"It is now 09:05 PM in Tokyo, Japan",
                                                 "It is now 09:05 PM in tokyo, japan"}));
        for (TfrmRemShow* popup : service.Popups())
            QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
        // Cascaded, so the first is not hidden under the second.
        const QList<TfrmRemShow*> popups = service.Popups();
        // Each next popup is moved 24 px right and down.
        QCOMPARE(popups[1]->pos(), popups[0]->pos() + QPoint(24, 24));
    }

    void closingAPopupNeitherEndsTheProgramNorLeaksIt() {
        QVERIFY(SaveReminders(FilePath(), {Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM")})
                    .isEmpty());
        FakeClock clock(kTokyoMinuteUtc);
        // Counts lastWindowClosed signals, which close the application when the last visible
        // window closes.
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        ReminderService service(&mainWindow_); // the main window is hidden, as in the tray
        service.Load();
        service.tmrRemTimer();
        QPointer<TfrmRemShow> popup = service.Popups().first();
        popup->findChild<QPushButton*>("btnClose")->click();
        QTRY_VERIFY(popup.isNull());
        QCOMPARE(lastWindowClosed.size(), 0);
    }

    void openPopupsGoWithTheService() {
        QVERIFY(SaveReminders(FilePath(), {Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM")})
                    .isEmpty());
        FakeClock clock(kTokyoMinuteUtc);
        // Declared outside the scope, so it can show that the popup died with the service.
        QPointer<TfrmRemShow> popup;
        {
            ReminderService service(&mainWindow_);
            service.Load();
            service.tmrRemTimer();
            popup = service.Popups().first();
        }
        QVERIFY(popup.isNull());
    }

    // Adding and deleting in the editor must each reach the file before the editor closes.
    void theEditorSavesEveryChangeAtOnce() {
        QVERIFY(
            SaveReminders(FilePath(), {Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "one"),
                                       Reminder("Paris, France", 2011, 3, 6, "01:05 PM", "two")})
                .isEmpty());
        ReminderService service(&mainWindow_);
        service.Load();
        WhenEditorOpens([](TfrmRemind* editor) {
            QCOMPARE(editor->windowModality(), Qt::WindowModal);
            editor->findChild<QDateEdit*>("dtpDate")->setDate(QDate(2011, 3, 7));
            editor->findChild<QTimeEdit*>("dtpTime")->setTime(QTime(0, 15));
            // Index 0 is Tokyo in TestCities, as the expected reminder at the end shows.
            editor->findChild<QComboBox*>("cboCity")->setCurrentIndex(0);
            // The ampersand and angle brackets check that such characters come back from the file
            // unchanged.
            editor->findChild<QPlainTextEdit*>("edMsg")->setPlainText("three & <more>");
            editor->findChild<QPushButton*>("btnSet")->click();
            // Two reminders on disk plus the new one.
            QCOMPARE(LoadReminders(FilePath()).reminders.size(), 3); // added: on disk

            // Deleting row 0 takes three down to two.
            editor->findChild<QTableWidget*>("lvwRem")->selectRow(0);
            editor->findChild<QPushButton*>("btnDelete")->click();
            QCOMPARE(LoadReminders(FilePath()).reminders.size(), 2); // deleted: on disk
        });
        service.OpenEditor();
        const TRemList onDisk = LoadReminders(FilePath()).reminders;
        QCOMPARE(onDisk, service.Reminders());
        TRemInfo added = Reminder("Tokyo, Japan", 2011, 3, 7, "12:15 AM", "three & <more>");
        // A reminder added without picking a sound carries DefaultSound().
        added.PlaySound = DefaultSound();
        // QTime(0, 15) on 7 March is kept as "12:15 AM" on that date.
        QCOMPARE(onDisk.last(), added);
    }

    // The editor is modal on the main window only: a popup that fires meanwhile can be
    // closed without closing the editor first.
    void aPopupThatFiresWhileTheEditorIsOpenCanBeClosed() {
        QVERIFY(SaveReminders(FilePath(), {Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM")})
                    .isEmpty());
        FakeClock clock(kTokyoMinuteUtc);
        // Shown so the window-modal editor has a visible window to block.
        mainWindow_.show();
        ReminderService service(&mainWindow_);
        service.Load();
        QPointer<TfrmRemShow> popup;
        WhenEditorOpens([&](TfrmRemind*) {
            service.tmrRemTimer();
            popup = service.Popups().first();
            QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
            auto* close = popup->findChild<QPushButton*>("btnClose");
            // through the window system, where input to blocked windows is dropped
            QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {},
                              close->mapTo(popup.data(), close->rect().center()));
            QTRY_VERIFY(popup.isNull());
        });
        service.OpenEditor();
        // Hidden again, as the other tests expect.
        mainWindow_.hide();
        QVERIFY(popup.isNull());
    }

    void aBadDateIsReportedOnceAndTheFileAsItWasIsKept() {
        TRemList three{Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "one"),
                       Reminder("Paris, France", 2011, 3, 5, "10:00 AM", "two"),
                       Reminder("Paris, France", 2011, 3, 7, "11:00 PM", "three")};
        // Only the second reminder's date is rewritten in ISO form, which ParseRemDate rejects.
        QByteArray original = RemindersFileText(three);
        original.replace("<remdate>05.03.2011</remdate>\r\n<remtime>10:00 AM",
                         "<remdate>2011-03-05</remdate>\r\n<remtime>10:00 AM");
        Write(FilePath(), original);

        MessageBoxCatcher boxes;
        ReminderService service(&mainWindow_);
        service.Load();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith(
            "Error occured while loading reminders, please contact the technical support"));
        // The unreadable entry becomes a default TRemInfo in its place, and its neighbours load as
        // written.
        QCOMPARE(service.Reminders(), (TRemList{three[0], TRemInfo{}, three[2]}));

        // The original bytes are kept in one copy named reminders.dat.unread-<suffix>, and the
        // message names that copy.
        const QStringList copies = QDir(CityDataFolder()).entryList({"reminders.dat.unread-*"});
        QCOMPARE(copies.size(), 1);
        QVERIFY(boxes.texts.first().contains(copies.first()));
        QCOMPARE(Read(CityDataFolder() + copies.first()), original);

        // Saving afterwards writes the loaded list and raises no second message.
        service.Save();
        QCOMPARE(LoadReminders(FilePath()).reminders, service.Reminders());
        QCOMPARE(boxes.texts.size(), 1);
    }

    void aDamagedFileIsReportedAndKept() {
        const QByteArray whole =
            RemindersFileText({Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "one"),
                               Reminder("Paris, France", 2011, 3, 6, "10:00 AM", "two")});
        // Cut off just before the second reminder's time, so only the first reminder is whole.
        const QByteArray damaged = whole.left(whole.indexOf("<remtime>10:00"));
        Write(FilePath(), damaged);
        MessageBoxCatcher boxes;
        ReminderService service(&mainWindow_);
        service.Load();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains("could not be read completely"));
        QCOMPARE(service.Reminders().first(),
                 Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "one"));
        const QStringList copies = QDir(CityDataFolder()).entryList({"reminders.dat.unread-*"});
        QCOMPARE(copies.size(), 1);
        QCOMPARE(Read(CityDataFolder() + copies.first()), damaged);
    }

    // A pipe in place of the file once hung the start; an unread file must never be
    // replaced by the empty list we hold.
    void aPipeInPlaceOfTheFileIsLeftAlone() {
        // A named pipe at the file's path: it exists but is not a regular file.
        QCOMPARE(mkfifo(QFile::encodeName(FilePath()).constData(), 0600), 0);
        MessageBoxCatcher boxes;
        ReminderService service(&mainWindow_);
        service.Load();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains("not a regular file"));
        QVERIFY(boxes.texts.first().contains("left as it was"));
        // The save must leave the pipe in place and make no unread copy of it.
        service.Save();
        QVERIFY(QFileInfo(FilePath()).exists());
        QVERIFY(!QFileInfo(FilePath()).isFile());
        QVERIFY(QDir(CityDataFolder()).entryList({"reminders.dat.unread-*"}).isEmpty());
    }

    void aFailedSaveIsReportedOnceUntilSavingWorksAgain() {
        SaveFailureCatcher boxes;
        ReminderService service(&mainWindow_);
        service.Load();
        // A folder at the file's path makes every save fail.
        QVERIFY(QDir().mkpath(FilePath())); // a folder where the file should go
        service.Save();
        service.Save();
        // Two failing saves in a row give only one message.
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY(boxes.messages.first().contains("reminders.dat"));
        QVERIFY(boxes.messages.first().contains("not a regular file"));

        QVERIFY(QDir(FilePath()).removeRecursively());
        service.Save();
        // Once the folder is gone, a save works and writes the empty list.
        QCOMPARE(Read(FilePath()), RemindersFileText({}));
        QVERIFY(QFile::remove(FilePath()));
        QVERIFY(QDir().mkpath(FilePath()));
        service.Save();
        // A failure after a successful save is reported again.
        QCOMPARE(boxes.messages.size(), 2);
    }

    void aFailedSaveIsTriedAgainAtTheEnd() {
        SaveFailureCatcher boxes;
        {
            ReminderService service(&mainWindow_);
            service.Load();
            QVERIFY(QDir().mkpath(FilePath())); // a folder where the file should go
            service.Save();
            QCOMPARE(boxes.messages.size(), 1);
            // The obstacle is removed before the service is destroyed, so only a save at
            // destruction can write the file that is checked below.
            QVERIFY(QDir(FilePath()).removeRecursively());
        }
        QCOMPARE(Read(FilePath()), RemindersFileText({}));
    }

    void aReminderFiresEvenWhenItCannotBeSaved() {
        QVERIFY(SaveReminders(FilePath(), {Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM")})
                    .isEmpty());
        FakeClock clock(kTokyoMinuteUtc);
        SaveFailureCatcher boxes;
        ReminderService service(&mainWindow_);
        service.Load();
        // The file is replaced by a folder after loading, so saving the fired state fails.
        QVERIFY(QFile::remove(FilePath()));
        QVERIFY(QDir().mkpath(FilePath()));
        service.tmrRemTimer();
        QCOMPARE(service.Popups().size(), 1);
        // The popup still shows, and the failed save is reported once.
        QCOMPARE(boxes.messages.size(), 1);
    }
};

// QTEST_MAIN creates a full QApplication, which the popups and the editor need.
QTEST_MAIN(TestReminderService)
#include "test_reminderservice.moc"
