#include "untRemind.h"

#include "datelocale.h"
#include "fakeclock.h"
#include "folders.h"
#include "messageboxcatcher.h"
#include "reminderfixtures.h"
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

const QStringList kCityNames{"Tokyo, Japan", "Paris, France", "Abu Dhabi, UAE"};

// The editor on a list, shown, with handles on its controls.
struct Editor {
    explicit Editor(TRemList& list) : form(list), changed(&form, &TfrmRemind::RemindersChanged) {
        form.show();
    }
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
    void Click(const char* button) { Get<QPushButton>(button)->click(); }
    void Enter(int year, int month, int day, QTime time, int city, const QString& message) {
        Get<QDateEdit>("dtpDate")->setDate(QDate(year, month, day));
        Get<QTimeEdit>("dtpTime")->setTime(time);
        Cities()->setCurrentIndex(city);
        Message()->setPlainText(message);
    }
    void Select(int row) { Table()->selectRow(row); }
    QStringList Row(int row) {
        QStringList texts;
        for (int column = 0; column < Table()->columnCount(); ++column)
            texts.append(Table()->item(row, column)->text());
        return texts;
    }

    TfrmRemind form;
    QSignalSpy changed;
};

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

    void WriteCityFile() {
        QDir().mkpath(CityDataFolder());
        QFile file(cityFile_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(CityFileText(kCityNames));
    }

private slots:
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        cityFile_ = CityDataFolder() + "citydata.dat";
        WriteCityFile();
    }
    void init() {
        SoundRecorder::played.clear();
        SetWavePlayer(&SoundRecorder::Record);
    }
    void cleanup() { SetWavePlayer(nullptr); }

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
        QCOMPARE(editor.Cities()->currentIndex(), -1);
        QStringList items;
        for (int i = 0; i < editor.Cities()->count(); ++i)
            items.append(editor.Cities()->itemText(i));
        QCOMPARE(items, kCityNames); // file order, not sorted
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 5));
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), QTime(21, 5, 30));
    }

    void theTableHasFourColumns() {
        TRemList list;
        Editor editor(list);
        QTableWidget* table = editor.Table();
        const QList<int> widths{110, 70, 170, 200};
        const QStringList titles{"Remind On", "Time", "City", "Message"};
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(table->horizontalHeaderItem(column)->text(), titles[column]);
            QCOMPARE(table->columnWidth(column), widths[column]);
        }
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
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
        QCOMPARE(editor.changed.size(), 0);
    }

    void refusesABlankMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "    ";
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
        TRemList list{Reminder("Paris, France", 2010, 1, 1, "08:00 AM", "old")};
        Editor editor(list);
        editor.Enter(2011, 3, 5, QTime(21, 5), 0, "first");
        editor.Get<QLineEdit>("edSound")->setText("/sounds/chime.wav");
        editor.Click("btnSet");
        editor.Enter(2011, 3, 6, QTime(9, 0), 2, "second");
        editor.Click("btnSet");

        QCOMPARE(Messages(list), (QStringList{"old", "first", "second"}));
        TRemInfo first = Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "first");
        first.PlaySound = "/sounds/chime.wav";
        QCOMPARE(list[1], first);
        QCOMPARE(list[2], Reminder("Abu Dhabi, UAE", 2011, 3, 6, "09:00 AM", "second"));
        QCOMPARE(editor.Table()->rowCount(), 3);
        QCOMPARE(editor.Row(1),
                 (QStringList{"05 March 2011", "09:05 PM", "Tokyo, Japan", "first"}));
        QCOMPARE(editor.Row(2),
                 (QStringList{"06 March 2011", "09:00 AM", "Abu Dhabi, UAE", "second"}));
        QCOMPARE(editor.changed.size(), 2);

        // ready for the next one, on the same page
        QCOMPARE(editor.Cities()->currentIndex(), 0);
        QVERIFY(editor.Message()->toPlainText().isEmpty());
        QVERIFY(editor.Get<QLineEdit>("edSound")->text().isEmpty());
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2020, 1, 1));
        QCOMPARE(editor.Pages()->currentWidget()->objectName(), "tsOne");
    }

    void theMessageIsStoredAsTyped() {
        TRemList list;
        Editor editor(list);
        editor.Enter(2011, 3, 5, QTime(21, 5), 1, "   leading blanks\nsecond line  ");
        editor.Click("btnSet");
        QCOMPARE(list.first().RemMsg, "   leading blanks\nsecond line  ");
    }

    void quarterPastMidnightIsStoredAsTwelveFifteenAm() {
        TRemList list;
        Editor editor(list);
        editor.Enter(2011, 3, 5, QTime(0, 15), 0, "late");
        editor.Click("btnSet");
        QCOMPARE(list.first().RemTime, "12:15 AM");
        editor.Select(0);
        editor.Click("btnModify");
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), QTime(0, 15));
    }

    void editingLoadsTheReminderAndMakesItPendingAgain() {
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
        QCOMPARE(editor.Get<QTimeEdit>("dtpTime")->time(), QTime(13, 5));
        QCOMPARE(editor.Cities()->currentText(), "Paris, France");
        QCOMPARE(editor.Message()->toPlainText(), "lunch");
        QCOMPARE(editor.Get<QLineEdit>("edSound")->text(), "/sounds/bell.wav");

        editor.Click("btnSet");
        fired.iShown = 0;
        QCOMPARE(list.size(), 2);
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
                 (QStringList{"04 March 2011", "07:30 AM", "Tokyo, Japan", "changed"}));
        QCOMPARE(editor.Row(1), (QStringList{"05 March 2011", "01:05 PM", "Paris, France", "two"}));
    }

    void editingFindsTheCityInAnyCase() {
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
        QCOMPARE(editor.changed.size(), 1);
    }

    void editAndDeleteWithoutASelectedRowDoNothing() {
        TRemList empty;
        Editor none(empty);
        none.Pages()->setCurrentIndex(0);
        none.Click("btnModify");
        none.Click("btnDelete");
        QCOMPARE(none.Pages()->currentIndex(), 0);
        QCOMPARE(none.changed.size(), 0);

        TRemList list{Reminder("Tokyo, Japan", 2011, 3, 4, "09:05 PM", "one")};
        Editor editor(list);
        editor.Pages()->setCurrentIndex(0);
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
        editor.Click("btnPlay");
        editor.Get<QLineEdit>("edSound")->setText("  ");
        editor.Click("btnPlay");
        QVERIFY(SoundRecorder::played.isEmpty());
        editor.Get<QLineEdit>("edSound")->setText("/sounds/chime.wav");
        editor.Click("btnPlay");
        QCOMPARE(SoundRecorder::played, QStringList{"/sounds/chime.wav"});
        QVERIFY(editor.Get<QLineEdit>("edSound")->isReadOnly());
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
        QCOMPARE(editor.form.result(), int(QDialog::Rejected));
    }

    void withoutACityFileNoReminderCanBeSet() {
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
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 5));
        editor.Cities()->setCurrentIndex(1);
        emit editor.Cities()->activated(1);
        QCOMPARE(editor.Get<QDateEdit>("dtpDate")->date(), QDate(2011, 3, 6));

        // A moment already gone there is named plainly; a later one is not.
        editor.Get<QTimeEdit>("dtpTime")->setTime(QTime(1, 0));
        QVERIFY(passed->isVisibleTo(&editor.form));
        QVERIFY2(passed->text().contains("already passed in Auckland, New Zealand"),
                 qPrintable(passed->text()));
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
};

QTEST_MAIN(TestRemind)
#include "test_untRemind.moc"
