/*
 * Drives the reminder editor TfrmRemind over a TRemList held by each test, checking validation,
 * adding, in-place editing, deleting, the table's columns and texts, sound choice, and the date
 * and time proposed when a city is picked. The Editor helper shows the form, finds its controls by
 * object name and spies on RemindersChanged, so every change to the list can be counted. The city
 * file is written to CityDataFolder once before all tests and again after each one, so tests that
 * delete or replace it still leave the standard three cities for the next. FakeClock pins the UTC
 * moment that proposed dates and times derive from, and init and cleanup route sound playback into
 * SoundRecorder::played.
 */
#include "untRemind.h"

#include "datelocale.h"
#include "fakeclock.h"
#include "folders.h"
#include "messageboxcatcher.h"
#include "reminderfixtures.h"
#include "soundchoice.h"
#include "soundplayer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

namespace {

// The default city file lists these in this order, so a city index passed to Enter means 0 Tokyo,
// 1 Paris, 2 Abu Dhabi; the combobox keeps that file order.
const QStringList kCityNames{"Tokyo, Japan", "Paris, France", "Abu Dhabi, UAE"};

// The editor on a list, shown, with handles on its controls.
struct Editor {
    // form is declared before changed, so it is built first and the spy can attach to its signal;
    // showing at once lets visibility and layout checks run.
    explicit Editor(TRemList& list) : form(list), changed(&form, &TfrmRemind::RemindersChanged) {
        form.show();
    }
    // Looks a control up by object name; a missing one stops the whole run with qFatal, so callers
    // never dereference null.
    template <typename T> T* Get(const char* name) {
        T* control = form.findChild<T*>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QTableWidget* Table() { return Get<QTableWidget>("lvwRem"); }
    QComboBox* Cities() { return Get<QComboBox>("cboCity"); }
    QPlainTextEdit* Message() { return Get<QPlainTextEdit>("edMsg"); }
    QTabWidget* Pages() { return Get<QTabWidget>("pcRem"); }
    QComboBox* Sounds() { return Get<QComboBox>("cboSound"); }
    QString Sound() { return ChosenSound(Sounds()); }
    void ChooseSound(const QString& path) { SelectSound(Sounds(), path); }
    void Click(const char* button) { Get<QPushButton>(button)->click(); }
    // Fills the add page directly. setCurrentIndex does not emit activated, so choosing the city
    // this way is not a user pick and does not replace the date and time just set; tests that want
    // a pick emit activated themselves.
    void Enter(int year, int month, int day, QTime time, int city, const QString& message) {
        Get<QDateEdit>("dtpDate")->setDate(QDate(year, month, day));
        Get<QTimeEdit>("dtpTime")->setTime(time);
        Cities()->setCurrentIndex(city);
        Message()->setPlainText(message);
    }
    void Select(int row) { Table()->selectRow(row); }
    // Collects the text of each column of one row; every cell of that row must have an item.
    QStringList Row(int row) {
        QStringList texts;
        for (int column = 0; column < Table()->columnCount(); ++column)
            texts.append(Table()->item(row, column)->text());
        return texts;
    }

    TfrmRemind form;
    QSignalSpy changed;
};

// A city file of cities with their own UTC offsets, in this order.
QByteArray CitiesWithOffsets(const QList<std::pair<QString, int>>& cities) {
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<citydata>\n";
    // Every field besides name and offset is zero, so the tests steer a city's time by its offset
    // alone; they read an offset of 12 as twelve hours ahead.
    for (const auto& [name, offset] : cities) {
        text += "<city><name>" + name.toUtf8() + "</name><offset>" + QByteArray::number(offset) +
                "</offset><lon>0</lon><lat>0</lat><dst>0</dst><weekno>0</weekno><dow>0</dow>"
                "<month>0</month><weekno1>0</weekno1><dow1>0</dow1><month1>0</month1></city>\n";
    }
    return text + "</citydata>\n";
}

// Lists the messages in list order; tests use it to check both which reminders remain and in what
// order.
QStringList Messages(const TRemList& list) {
    QStringList messages;
    for (const TRemInfo& reminder : list)
        messages.append(reminder.RemMsg);
    return messages;
}

} // namespace

class TestRemind : public QObject {
    Q_OBJECT

    QString cityFile_;

    // The default text holds the three standard cities. A failing QVERIFY here records the failure
    // and returns only from this helper.
    void WriteCityFile(const QByteArray& text = CityFileText(kCityNames)) {
        QDir().mkpath(CityDataFolder());
        QFile file(cityFile_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    // The English date locale makes month names such as March match the expected texts; the city
    // file path is fixed once and reused by every rewrite.
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        cityFile_ = CityDataFolder() + "citydata.dat";
        WriteCityFile();
    }
    void init() {
        SoundRecorder::played.clear();
        SetWavePlayer(&SoundRecorder::Record);
    }
    // Rewriting the city file after every test undoes any test that removed it or wrote other
    // cities.
    void cleanup() {
        SetWavePlayer(nullptr);
        WriteCityFile();
    }

    void opensOnTheAddPageWithNoCityChosen() {
        FakeClock clock(Utc(2011, 3, 5, 21, 5, 30));
        TRemList list;
        Editor editor(list);
        // Fixed; its designed size, widened where the long date needs more in these fonts.
        QCOMPARE(editor.form.minimumSize(), editor.form.maximumSize());
        QVERIFY(editor.form.width() >= 551 && editor.form.height() == 369);
        QVERIFY(editor.form.windowTitle().isEmpty());
        QCOMPARE(editor.Pages()->currentWidget()->objectName(), "tsOne");
        QCOMPARE(editor.Pages()->tabText(0), "All Reminders");
        QCOMPARE(editor.Pages()->tabText(1), "Add or Edit a Reminder");
        // -1 means no city is chosen yet, which Set refuses.
        QCOMPARE(editor.Cities()->currentIndex(), -1);
        QStringList items;
        for (int i = 0; i < editor.Cities()->count(); ++i)
            items.append(editor.Cities()->itemText(i));
        QCOMPARE(items, kCityNames); // file order, not sorted
        // Without a picked city the date and time are the clock's own, seconds included, not
        // rounded as after a pick.
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 5));
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), QTime(21, 5, 30));
    }

    void theTableHasItsColumns() {
        TRemList list;
        Editor editor(list);
        QTableWidget* table = editor.Table();
        const QStringList titles{"Remind On", "Time", "City", "Status", "Message"};
        QCOMPARE(table->columnCount(), titles.size());
        for (int column = 0; column < titles.size(); ++column)
            QCOMPARE(table->horizontalHeaderItem(column)->text(), titles[column]);
        // The Time and City columns have fixed widths of 70 and 170 pixels.
        QCOMPARE(table->columnWidth(1), 70);
        QCOMPARE(table->columnWidth(2), 170);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        // Rows are selected whole and cells cannot be edited in place; every change goes through
        // the add and edit page.
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void refusesWithoutACity() {
        MessageBoxCatcher boxes;
        TRemList list;
        Editor editor(list);
        editor.Message()->setPlainText("hello");
        editor.Click("btnSet");
        QCOMPARE(boxes.texts, QStringList{"Please select a city !"});
        QCOMPARE(boxes.captions, QStringList{"Validation"});
        QVERIFY(list.isEmpty());
        // A refused Set changes nothing and emits no RemindersChanged.
        QCOMPARE(editor.changed.size(), 0);
    }

    void refusesABlankMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "    ";
        // Spaces, tabs and line breaks alone all count as blank.
        QTest::newRow("blanks and line breaks") << " \n \n\t";
    }
    void refusesABlankMessage() {
        QFETCH(QString, message);
        MessageBoxCatcher boxes;
        TRemList list;
        Editor editor(list);
        editor.Enter(2011, 3, 5, QTime(21, 5), 0, message);
        editor.Click("btnSet");
        QCOMPARE(boxes.texts, QStringList{"Please enter message text"});
        QCOMPARE(boxes.captions, QStringList{"Validation"});
        QVERIFY(list.isEmpty());
    }

    void addingAppendsInOrder() {
        FakeClock clock(Utc(2020, 1, 1, 8, 0));
        // The existing reminder shows that Set appends after it rather than replacing it; the 2020
        // clock date appears only when the form resets after Set.
        TRemList list{Reminder("Paris, France", 2010, 1, 1, "08:00 AM", "old")};
        Editor editor(list);
        editor.Enter(2011, 3, 5, QTime(21, 5), 0, "first");
        editor.ChooseSound("/sounds/chime.wav");
        editor.Click("btnSet");
        editor.Enter(2011, 3, 6, QTime(9, 0), 2, "second");
        editor.Click("btnSet");

        // The first Set appended after old and the second after first, so entry order is kept.
        QCOMPARE(Messages(list), (QStringList{"old", "first", "second"}));
        TRemInfo first = Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "first");
        first.PlaySound = "/sounds/chime.wav";
        QCOMPARE(list[1], first);
        TRemInfo second = Reminder("Abu Dhabi, UAE", 2011, 3, 6, "09:00 AM", "second");
        second.PlaySound = DefaultSound(); // the sound chosen for the first was not kept
        QCOMPARE(list[2], second);
        QCOMPARE(editor.Table()->rowCount(), 3);
        // Table texts: a two-digit day with the full month name, 12-hour time with AM or PM, and
        // pending for a new reminder.
        QCOMPARE(editor.Row(1),
                 (QStringList{"05 March 2011", "09:05 PM", "Tokyo, Japan", "pending", "first"}));
        QCOMPARE(editor.Row(2),
                 (QStringList{"06 March 2011", "09:00 AM", "Abu Dhabi, UAE", "pending", "second"}));
        // One RemindersChanged per successful Set.
        QCOMPARE(editor.changed.size(), 2);

        // ready for the next one in the same city, on the same page
        QCOMPARE(editor.Cities()->currentIndex(), 2);
        QVERIFY(editor.Message()->toPlainText().isEmpty());
        QCOMPARE(editor.Sound(), DefaultSound());
        // After Set the date goes back to the clock's date, not the one just entered.
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2020, 1, 1));
        QCOMPARE(editor.Pages()->currentWidget()->objectName(), "tsOne");
    }

    void theMessageIsStoredAsTyped() {
        TRemList list;
        Editor editor(list);
        editor.Enter(2011, 3, 5, QTime(21, 5), 1, "   leading blanks\nsecond line  ");
        editor.Click("btnSet");
        // Only the blank check looks past whitespace; the stored text keeps its leading and
        // trailing blanks.
        QCOMPARE(list.first().RemMsg, "   leading blanks\nsecond line  ");
    }

    void quarterPastMidnightIsStoredAsTwelveFifteenAm() {
        TRemList list;
        Editor editor(list);
        editor.Enter(2011, 3, 5, QTime(0, 15), 0, "late");
        editor.Click("btnSet");
        // 00:15 is written in 12-hour form as 12:15 AM, and Edit reads it back as 00:15, not as
        // 12:15 in the afternoon.
        QCOMPARE(list.first().RemTime, "12:15 AM");
        editor.Select(0);
        editor.Click("btnModify");
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), QTime(0, 15));
    }

    void editingLoadsTheReminderAndMakesItPendingAgain() {
        // A fired reminder with its own sound: editing must keep the sound and reset iShown.
        TRemInfo fired = Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "lunch");
        fired.PlaySound = "/sounds/bell.wav";
        fired.iShown = 1;
        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 4, "09:05 PM", "one"), fired};
        Editor editor(list);
        editor.Pages()->setCurrentIndex(0);
        editor.Select(1);
        editor.Click("btnModify");
        QCOMPARE(editor.Pages()->currentWidget()->objectName(), "tsOne");
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 5));
        // The stored 01:05 PM is read back as 13:05.
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), QTime(13, 5));
        QCOMPARE(editor.Cities()->currentText(), "Paris, France");
        QCOMPARE(editor.Message()->toPlainText(), "lunch");
        QCOMPARE(editor.Sound(), "/sounds/bell.wav");

        editor.Click("btnSet");
        fired.iShown = 0;
        QCOMPARE(list.size(), 2);
        // Set replaced the opened reminder in place with iShown back to 0; no copy was appended.
        QCOMPARE(list[1], fired);
        QCOMPARE(editor.Table()->rowCount(), 2);
        QCOMPARE(editor.changed.size(), 1);
    }

    void anEditUpdatesItsRowInPlace() {
        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 4, "09:05 PM", "one"),
                      Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "two")};
        Editor editor(list);
        editor.Select(0);
        editor.Click("btnModify");
        editor.Message()->setPlainText("changed");
        editor.Get<QTimeEdit>("dtpTime")->setTime(QTime(7, 30));
        editor.Click("btnSet");
        QCOMPARE(editor.Row(0),
                 (QStringList{"04 March 2011", "07:30 AM", "Tokyo, Japan", "pending", "changed"}));
        QCOMPARE(editor.Row(1),
                 (QStringList{"05 March 2011", "01:05 PM", "Paris, France", "pending", "two"}));
    }

    void editingFindsTheCityInAnyCase() {
        // The stored city differs from the file's spelling only in letter case; the match ignores
        // case and selects the file's spelling.
        TRemList list{Reminder("tokyo, JAPAN", 2011, 3, 4, "09:05 PM", "one")};
        Editor editor(list);
        editor.Select(0);
        editor.Click("btnModify");
        QCOMPARE(editor.Cities()->currentText(), "Tokyo, Japan");
    }

    void aCityNoLongerInTheFileMustBeChosenAgain() {
        MessageBoxCatcher boxes;
        TRemList list{Reminder("Atlantis", 2011, 3, 4, "09:05 PM", "one")};
        Editor editor(list);
        editor.Select(0);
        editor.Click("btnModify");
        // A city absent from the file leaves no city chosen, so Set refuses and the stored city
        // stays as it was.
        QCOMPARE(editor.Cities()->currentIndex(), -1);
        editor.Click("btnSet");
        QCOMPARE(boxes.texts, QStringList{"Please select a city !"});
        QCOMPARE(list.first().RemCity, "Atlantis");
    }

    void deletingTheSecondOfThreeKeepsTheOthersInOrder() {
        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 4, "09:05 PM", "one"),
                      Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "two"),
                      Reminder("Abu Dhabi, UAE", 2011, 3, 6, "06:00 AM", "three")};
        Editor editor(list);
        editor.Select(1);
        editor.Click("btnDelete");
        QCOMPARE(Messages(list), (QStringList{"one", "three"}));
        QCOMPARE(editor.Table()->rowCount(), 2);
        QCOMPARE(editor.Row(0).last(), "one");
        QCOMPARE(editor.Row(1).last(), "three");
        // One delete, one RemindersChanged.
        QCOMPARE(editor.changed.size(), 1);
    }

    void editAndDeleteWithoutASelectedRowDoNothing() {
        TRemList empty;
        Editor none(empty);
        // With an empty list no row can be selected; Edit and Delete neither switch pages nor
        // report a change.
        none.Pages()->setCurrentIndex(0);
        none.Click("btnModify");
        none.Click("btnDelete");
        QCOMPARE(none.Pages()->currentIndex(), 0);
        QCOMPARE(none.changed.size(), 0);

        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 4, "09:05 PM", "one")};
        Editor editor(list);
        editor.Pages()->setCurrentIndex(0);
        // Clearing the selection leaves a row present but none chosen, which must behave like the
        // empty list.
        editor.Table()->clearSelection();
        editor.Click("btnModify");
        editor.Click("btnDelete");
        QCOMPARE(editor.Pages()->currentIndex(), 0);
        QCOMPARE(list.size(), 1);
        // still adding: "&Set Reminder" appends
        editor.Enter(2011, 3, 5, QTime(10, 0), 1, "new");
        editor.Click("btnSet");
        QCOMPARE(Messages(list), (QStringList{"one", "new"}));
    }

    // The values "&Edit" loaded go back into that reminder, even when another row has
    // been selected since: they never overwrite a reminder the user did not open.
    void setWritesIntoTheReminderThatWasOpened() {
        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 4, "09:05 PM", "one"),
                      Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "two"),
                      Reminder("Abu Dhabi, UAE", 2011, 3, 6, "06:00 AM", "three")};
        Editor editor(list);
        editor.Select(0);
        editor.Click("btnModify");
        editor.Message()->setPlainText("one, changed");
        // Row 2 is now selected, but Set must still write into row 0, the one Edit opened.
        editor.Select(2);
        editor.Click("btnSet");
        QCOMPARE(Messages(list), (QStringList{"one, changed", "two", "three"}));
    }

    void deletingTheOpenedReminderMakesSetAddIt() {
        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 4, "09:05 PM", "one"),
                      Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "two")};
        Editor editor(list);
        editor.Select(1);
        editor.Click("btnModify");
        // Deleting the opened reminder ends editing, so Set appends the loaded values as a new
        // reminder: two is removed and added again at the end.
        editor.Select(1);
        editor.Click("btnDelete");
        editor.Click("btnSet");
        QCOMPARE(Messages(list), (QStringList{"one", "two"}));
        QCOMPARE(list.size(), 2);
    }

    void deletingAnEarlierRowKeepsTheOpenedReminder() {
        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 4, "09:05 PM", "one"),
                      Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "two")};
        Editor editor(list);
        editor.Select(1);
        editor.Click("btnModify");
        editor.Message()->setPlainText("two, changed");
        // Deleting row 0 moves the opened reminder from index 1 to 0; Set must follow it there
        // instead of writing by the old index.
        editor.Select(0);
        editor.Click("btnDelete");
        editor.Click("btnSet");
        QCOMPARE(Messages(list), QStringList{"two, changed"});
    }

    void aDoubleClickOnARowEdits() {
        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 4, "09:05 PM", "one"),
                      Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "two")};
        Editor editor(list);
        editor.Pages()->setCurrentIndex(0);
        QVERIFY(QTest::qWaitForWindowExposed(&editor.form));
        // The first click selects row 1 and the double-click on its City cell opens it; Edit's
        // page is at index 1.
        const QRect cell = editor.Table()->visualItemRect(editor.Table()->item(1, 2));
        QTest::mouseClick(editor.Table()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(editor.Table()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(editor.Pages()->currentIndex(), 1);
        QCOMPARE(editor.Message()->toPlainText(), "two");
    }

    void clearContentsEmptiesTheInputAndReturnsToAdding() {
        FakeClock clock(Utc(2020, 1, 1, 8, 0));
        TRemList list{Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "two")};
        Editor editor(list);
        editor.Select(0);
        editor.Click("btnModify");
        // Clear empties the message, picks the first city and resets the date to the clock's, and
        // it leaves editing, so the Set below appends instead of overwriting two.
        editor.Click("btnClear");
        QVERIFY(editor.Message()->toPlainText().isEmpty());
        QCOMPARE(editor.Cities()->currentIndex(), 0);
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2020, 1, 1));
        editor.Message()->setPlainText("added");
        editor.Click("btnSet");
        QCOMPARE(Messages(list), (QStringList{"two", "added"}));
    }

    void playPlaysTheChosenSound() {
        TRemList list;
        Editor editor(list);
        // An empty or blank choice plays nothing; only a real path reaches the player.
        editor.ChooseSound("");
        editor.Click("btnPlay");
        editor.ChooseSound("  ");
        editor.Click("btnPlay");
        QVERIFY(SoundRecorder::played.isEmpty());
        editor.ChooseSound("/sounds/chime.wav");
        editor.Click("btnPlay");
        QCOMPARE(SoundRecorder::played, QStringList{"/sounds/chime.wav"});
        QVERIFY(!editor.Sounds()->isEditable()); // chosen, never typed
    }

    void closeAndEscapeCancel_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Esc") << true;
    }
    void closeAndEscapeCancel() {
        QFETCH(bool, escape);
        TRemList list;
        Editor editor(list);
        QVERIFY(QTest::qWaitForWindowExposed(&editor.form));
        if (escape)
            QTest::keyClick(&editor.form, Qt::Key_Escape);
        else
            editor.Click("btnCancel");
        QVERIFY(!editor.form.isVisible());
        // Cancel and Esc both reject the dialog and hide it.
        QCOMPARE(editor.form.result(), int(QDialog::Rejected));
    }

    void withoutACityFileNoReminderCanBeSet() {
        // Without the city file the city list is empty, so no city can be chosen and every Set is
        // refused; the file is written back at the end.
        QVERIFY(QFile::remove(cityFile_));
        MessageBoxCatcher boxes;
        TRemList list;
        Editor editor(list);
        QCOMPARE(editor.Cities()->count(), 0);
        editor.Click("btnClear");
        editor.Message()->setPlainText("hello");
        editor.Click("btnSet");
        QCOMPARE(boxes.texts, QStringList{"Please select a city !"});
        QVERIFY(list.isEmpty());
        WriteCityFile();
    }

    // At 13:30 UTC it is already 01:30 the next day in a city twelve hours ahead.
    void aChosenCityProposesItsOwnDate() {
        // Paris from the standard text, plus Auckland at +12 as the second city, written by hand.
        QFile file(cityFile_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            QByteArray(CityFileText({"Paris, France"}))
                .replace("</citydata>",
                         "<city><name>Auckland, New Zealand</name><offset>+12</offset>"
                         "<lon>175</lon><lat>-37</lat><dst>0</dst><weekno>0</weekno><dow>0</dow>"
                         "<month>0</month><weekno1>0</weekno1><dow1>0</dow1><month1>0</month1>"
                         "</city>\n</citydata>"));
        file.close();
        FakeClock clock(Utc(2011, 3, 5, 13, 30));
        TRemList list;
        Editor editor(list);
        auto* passed = editor.Get<QLabel>("lblPassed");
        // Before any pick the date is the machine's 5 March.
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 5));
        editor.Cities()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the user's pick is simulated by emitting it.
        emit editor.Cities()->activated(1);
        // 13:30 UTC plus 12 hours is 01:30 on 6 March in Auckland.
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 6));

        // A moment already gone there is named plainly; a later one is not.
        editor.Get<QTimeEdit>("dtpTime")->setTime(QTime(1, 0));
        QVERIFY(passed->isVisibleTo(&editor.form));
        QVERIFY2(passed->text().contains("already passed in Auckland, New Zealand"),
                 qPrintable(passed->text()));
        // The warning names 01:30 AM, Auckland's time now, while the entered time is 01:00.
        QVERIFY(passed->text().contains("01:30 AM"));
        editor.Get<QTimeEdit>("dtpTime")->setTime(QTime(1, 30)); // due all this minute
        QVERIFY(!passed->isVisibleTo(&editor.form));
        editor.Get<QTimeEdit>("dtpTime")->setTime(QTime(9, 0));
        QVERIFY(!passed->isVisibleTo(&editor.form));
        // Paris is still on the 5th: its own date again.
        editor.Cities()->setCurrentIndex(0);
        emit editor.Cities()->activated(0);
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 5));
        WriteCityFile();
    }

    // Auckland, first in the file, is twelve hours ahead: the machine's 13:30 on 5 March
    // has long passed there. Setting a reminder in Paris must neither jump to Auckland
    // nor warn about a moment nobody chose.
    void setKeepsTheCityAndWarnsAboutNothingUnchosen() {
        // With offsets 12 and 0, at 13:30:20 UTC Auckland is at 01:30:20 on 6 March and Paris at
        // 13:30:20 on 5 March.
        WriteCityFile(CitiesWithOffsets({{"Auckland, New Zealand", 12}, {"Paris, France", 0}}));
        FakeClock clock(Utc(2011, 3, 5, 13, 30, 20));
        TRemList list;
        Editor editor(list);
        auto* passed = editor.Get<QLabel>("lblPassed");
        editor.Cities()->setCurrentIndex(1);
        emit editor.Cities()->activated(1);
        editor.Message()->setPlainText("call");
        editor.Click("btnSet");
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().RemCity, "Paris, France");
        QCOMPARE(editor.Cities()->currentText(), "Paris, France");
        QVERIFY(!passed->isVisibleTo(&editor.form));
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 5));
        // After Set, Paris stays chosen and its time is proposed again: 13:30:20 rounds up to
        // 13:35.
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), QTime(13, 35));
        // Nor after "Clear Contents", which goes back to the first city.
        editor.Click("btnClear");
        QCOMPARE(editor.Cities()->currentIndex(), 0);
        QVERIFY(!passed->isVisibleTo(&editor.form));
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 6));
        // Clear picks Auckland, first in the file: 01:30:20 on the 6th rounds up to 01:35, and
        // still no warning appears.
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), QTime(1, 35));
    }

    // Proposals round up to the next five-minute mark strictly after now, carrying into the next
    // hour, day or month; the city's offset shifts the clock first.
    void pickingACityProposesItsTimeRoundedUp_data() {
        QTest::addColumn<TDateTime>("utc");
        QTest::addColumn<int>("city");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::newRow("10:52:10") << Utc(2011, 3, 5, 10, 52, 10) << 0 << QDate(2011, 3, 5)
                                  << QTime(10, 55);
        QTest::newRow("on a mark: the next one")
            << Utc(2011, 3, 5, 10, 50) << 0 << QDate(2011, 3, 5) << QTime(10, 55);
        QTest::newRow("just past :55, next hour")
            << Utc(2011, 3, 5, 10, 55, 1) << 0 << QDate(2011, 3, 5) << QTime(11, 0);
        QTest::newRow("23:57, next day")
            << Utc(2011, 3, 5, 23, 57, 30) << 0 << QDate(2011, 3, 6) << QTime(0, 0);
        // 2011 is not a leap year, so 23:59:59 on 28 February rounds to 00:00 on 1 March.
        QTest::newRow("last of February, next month")
            << Utc(2011, 2, 28, 23, 59, 59) << 0 << QDate(2011, 3, 1) << QTime(0, 0);
        // Auckland at +12: 13:31 becomes 01:31 on the 6th, rounded up to 01:35.
        QTest::newRow("the city's own time and date")
            << Utc(2011, 3, 5, 13, 31) << 1 << QDate(2011, 3, 6) << QTime(1, 35);
        // Lima at -5: 02:07 becomes 21:07 on the 4th, rounded up to 21:10.
        QTest::newRow("a city behind the machine")
            << Utc(2011, 3, 5, 2, 7) << 2 << QDate(2011, 3, 4) << QTime(21, 10);
    }
    void pickingACityProposesItsTimeRoundedUp() {
        QFETCH(TDateTime, utc);
        QFETCH(int, city);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        WriteCityFile(CitiesWithOffsets(
            {{"Paris, France", 0}, {"Auckland, New Zealand", 12}, {"Lima, Peru", -5}}));
        FakeClock clock(utc);
        TRemList list;
        Editor editor(list);
        editor.Cities()->setCurrentIndex(city);
        emit editor.Cities()->activated(city);
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), date);
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), time);
        // Every proposed moment lies ahead of now, so the passed warning stays hidden.
        QVERIFY(!editor.Get<QLabel>("lblPassed")->isVisibleTo(&editor.form));
    }

    // While a reminder is being edited, its time is the user's: picking another city
    // keeps it.
    void pickingACityKeepsTheTimeOfAnEditedReminder() {
        // A new reminder would be proposed 10:55 here, which the loaded 21:05 cannot be mistaken
        // for.
        FakeClock clock(Utc(2011, 3, 5, 10, 52));
        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 9, "09:05 PM", "one")};
        Editor editor(list);
        editor.Select(0);
        editor.Click("btnModify");
        editor.Cities()->setCurrentIndex(1);
        // Picking Paris while editing keeps the loaded 9 March and 21:05 instead of proposing
        // Paris's time.
        emit editor.Cities()->activated(1);
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 9));
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), QTime(21, 5));
    }

    void theStatusColumnSaysFiredOrPending() {
        TRemInfo fired = Reminder("Paris, France", 2011, 3, 5, "01:05 PM", "lunch");
        fired.iShown = 1;
        TRemInfo odd = Reminder("Tokyo, Japan", 2011, 3, 6, "01:05 PM", "odd");
        odd.iShown = 7; // only 1 counts as fired
        TRemList list{fired, Reminder("Tokyo, Japan", 2011, 3, 6, "01:05 PM", "dinner"), odd};
        Editor editor(list);
        // Only iShown equal to 1 shows fired; 0 and 7 both show pending.
        QCOMPARE(editor.Row(0)[3], "fired");
        QCOMPARE(editor.Row(1)[3], "pending");
        QCOMPARE(editor.Row(2)[3], "pending");
        editor.Select(0);
        editor.Click("btnModify");
        editor.Click("btnSet");
        // Set after Edit resets the fired reminder, so its row turns pending.
        QCOMPARE(editor.Row(0)[3], "pending");
    }

    // The longest month name in a wide date: the whole text fits its column.
    void theDateColumnShowsTheWholeDate() {
        TRemList list{Reminder("Paris, France", 2026, 9, 28, "01:05 PM", "a"),
                      Reminder("Paris, France", 2026, 12, 14, "01:05 PM", "b")};
        Editor editor(list);
        QVERIFY(QTest::qWaitForWindowExposed(&editor.form));
        editor.Pages()->setCurrentIndex(0);
        QTableWidget* table = editor.Table();
        for (int row = 0; row < 2; ++row) {
            const QString date = table->item(row, 0)->text();
            // Each date text must be strictly narrower than the date column, measured in the
            // table's own font.
            const int needed = table->fontMetrics().horizontalAdvance(date);
            QVERIFY2(table->columnWidth(0) > needed, qPrintable(QString("%1 needs %2 px, has %3")
                                                                    .arg(date)
                                                                    .arg(needed)
                                                                    .arg(table->columnWidth(0))));
        }
        // September is the longest month name here, which makes 28 September 2026 the widest text.
        QCOMPARE(table->item(0, 0)->text(), "28 September 2026");
        // The table's columns fit it: no sideways scrolling to find the message.
        const int columns = table->horizontalHeader()->length();
        QVERIFY2(columns <= table->viewport()->width(),
                 qPrintable(QString("%1 > %2").arg(columns).arg(table->viewport()->width())));
    }

    // A new reminder plays the first shipped sound unless "No sound" is chosen; an old
    // reminder without sound stays silent when edited.
    void aNewReminderHasTheDefaultSoundUnlessNoSoundIsChosen() {
        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 9, "09:05 PM", "silent")};
        Editor editor(list);
        // The default sound is a shipped file whose path ends in sounds/bell.wav in native
        // separators, and it exists on disk.
        QVERIFY(editor.Sound().endsWith(QDir::toNativeSeparators("sounds/bell.wav")));
        QVERIFY(QFile::exists(editor.Sound()));
        editor.Enter(2011, 3, 5, QTime(21, 5), 0, "with sound");
        editor.Click("btnSet");
        // The sound shown on the page is what Set stores.
        QCOMPARE(list[1].PlaySound, editor.Sound());
        QVERIFY(!list[1].PlaySound.isEmpty());

        const int none = editor.Sounds()->findText("No sound");
        QVERIFY(none >= 0);
        editor.Enter(2011, 3, 5, QTime(21, 10), 0, "without");
        editor.Sounds()->setCurrentIndex(none);
        editor.Click("btnSet");
        // Choosing No sound stores an empty path.
        QCOMPARE(list[2].PlaySound, QString());

        editor.Select(0);
        editor.Click("btnModify");
        // A stored empty path loads as No sound and, after Set, stays empty instead of taking the
        // default.
        QCOMPARE(editor.Sounds()->currentText(), "No sound");
        editor.Click("btnSet");
        QCOMPARE(list[0].PlaySound, QString());
        // A file of the user's own stays as it was.
        list.append(Reminder("Tokyo, Japan", 2011, 3, 9, "09:05 PM", "own"));
        list.last().PlaySound = "/home/me/gong.wav";
        // Row 3 was appended to the list behind the form's back; the test hides and shows the form
        // again so that the table has that row before it is selected.
        editor.form.hide();
        editor.form.show();
        editor.Select(3);
        editor.Click("btnModify");
        // A path outside the shipped sounds is shown by its file name alone, and Set keeps the
        // full path.
        QCOMPARE(editor.Sounds()->currentText(), "gong.wav");
        editor.Click("btnSet");
        QCOMPARE(list[3].PlaySound, "/home/me/gong.wav");
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(TestRemind)
#include "test_untRemind.moc"
