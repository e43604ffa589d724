// The time zone converter dialog on a city file in the test's data folder.
#include "fakeclock.h"
#include "untTZConv.h"

#include "citytable.h"
#include "datelocale.h"
#include "folders.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

namespace {

// Every daylight-saving field is zero, and the zone element is written only when one is given, so
// a city without a zone has just its fixed offset in hours, such as "+5.5" for Mumbai.
QString CityXml(const QString& name, const QString& offset, const QString& zone = {}) {
    return QString("<city><name>%1</name><offset>%2</offset><lon>0</lon><lat>0</lat><dst>0</dst>"
                   "<weekno>0</weekno><dow>0</dow><month>0</month><weekno1>0</weekno1>"
                   "<dow1>0</dow1><month1>0</month1>%3</city>")
        .arg(name, offset, zone.isEmpty() ? QString() : "<zone>" + zone + "</zone>");
}

// The whole file is replaced each time, with an XML declaration; a QVERIFY that fails here returns
// only from this helper.
void WriteCityFile(const QString& cities) {
    QDir().mkpath(CityDataFolder());
    QFile file(CityDataFolder() + "citydata.dat");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("<?xml version=\"1.0\"?><citydata>" + cities + "</citydata>").toUtf8());
}

} // namespace

// The fake clock fixes "now" at 12:00 UTC on 1 July 2024, the date and time the dialog starts
// with.
class TestTzConv : public QObject {
    Q_OBJECT

    // 1 July 2024 12:00 UTC, a Monday.
    FakeClock clock_{EncodeDate(2024, 7, 1) + 0.5};

private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    // Runs before every test, so a test that deletes the file or empties the table leaves nothing
    // behind for the next one.
    void init() {
        WriteCityFile(CityXml("Tokyo, Japan", "+9") + CityXml("Honolulu, Hawaii", "-10") +
                      CityXml("auckland, New Zealand", "+12") + CityXml("Mumbai, India", "+5.5") +
                      CityXml("New York, New York", "-5", "America/New_York") +
                      CityXml("London, England", "+0", "Europe/London") +
                      CityXml("São Paulo, Brazil", "-3", "America/Sao_Paulo"));
        SetCityTable(LoadCityData().cities);
    }

    void bothListsStartAtTheAlphabeticallyFirstCity() {
        TfrmTZConv dialog;
        QCOMPARE(dialog.cbFrom->count(), 7);
        // "auckland" comes first although it is lowercase, so the list is sorted without regard to
        // case; in plain code-point order every uppercase name would come before it.
        QCOMPARE(dialog.cbFrom->currentText(), QString("auckland, New Zealand"));
        QCOMPARE(dialog.cbTo->currentText(), QString("auckland, New Zealand"));
        QCOMPARE(dialog.cbTo->itemText(1), QString("Honolulu, Hawaii"));
        QCOMPARE(dialog.dtpDate->date(), QDate(2024, 7, 1));
        QVERIFY(dialog.dtpDate->calendarPopup());
        // Both lists start on the same city, so the converted time equals the chosen 12:00.
        QCOMPARE(dialog.dtpTime->time(), QTime(12, 0));
        QCOMPARE(dialog.edTime->text(), QString("12:00 PM"));
    }

    void everyChangeRecomputes() {
        TfrmTZConv dialog;
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("Tokyo, Japan"));
        dialog.dtpTime->setTime(QTime(10, 0));
        dialog.cbTo->setCurrentIndex(dialog.cbTo->findText("Honolulu, Hawaii"));
        // 10:00 in Tokyo (UTC+9) is 01:00 UTC, which is 15:00 the day before in Honolulu (UTC-10),
        // so the date is added.
        QCOMPARE(dialog.edTime->text(), QString("03:00 PM, Sunday 30 June 2024"));
        dialog.dtpTime->setTime(QTime(23, 30));
        // 23:30 in Tokyo is 14:30 UTC, 04:30 in Honolulu on the same day, so no date is shown.
        QCOMPARE(dialog.edTime->text(), QString("04:30 AM"));
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("Mumbai, India"));
        // 23:30 in Mumbai (UTC+5:30) is 18:00 UTC, 08:00 in Honolulu.
        QCOMPARE(dialog.edTime->text(), QString("08:00 AM"));
    }

    // The chosen date's offsets count, not today's (from Python's zoneinfo: 09:00 in New
    // York is 14:00 in London on 10 March 2027 and 13:00 on 20 March, after New York's
    // change; 02:30 on 14 March 2027 does not exist there and is read as 03:30 EDT, 07:30
    // in London).
    void theChosenDateDecidesTheOffsets() {
        TfrmTZConv dialog;
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("New York, New York"));
        dialog.cbTo->setCurrentIndex(dialog.cbTo->findText("London, England"));
        dialog.dtpTime->setTime(QTime(9, 0));
        dialog.dtpDate->setDate(QDate(2027, 3, 10));
        QCOMPARE(dialog.edTime->text(), QString("02:00 PM"));
        // A time that occurs exactly once shows no note.
        QVERIFY(dialog.lblNote->isHidden());
        dialog.dtpDate->setDate(QDate(2027, 3, 20));
        QCOMPARE(dialog.edTime->text(), QString("01:00 PM"));
        dialog.dtpDate->setDate(QDate(2027, 3, 14));
        dialog.dtpTime->setTime(QTime(2, 30));
        QCOMPARE(dialog.edTime->text(), QString("07:30 AM"));
        QVERIFY(!dialog.lblNote->isHidden());
        QVERIFY(dialog.lblNote->text().contains("03:30 AM"));
        // 22:00 EDT on 14 March is 02:00 UTC on 15 March, and London is still on UTC, so the date
        // appears and the note hides again.
        dialog.dtpTime->setTime(QTime(22, 0));
        QCOMPARE(dialog.edTime->text(), QString("02:00 AM, Monday 15 March 2027"));
        QVERIFY(dialog.lblNote->isHidden());
    }

    void aTypedNameIsFoundInAnyCase() {
        TfrmTZConv dialog;
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("Tokyo, Japan"));
        dialog.dtpTime->setTime(QTime(10, 0));
        // The text is cleared first so that the typed name replaces the current city instead of
        // adding to it.
        dialog.cbTo->lineEdit()->clear();
        QTest::keyClicks(dialog.cbTo->lineEdit(), "MUMBAI, india");
        // The box keeps the name as typed, while the conversion finds Mumbai regardless of case:
        // 10:00 in Tokyo is 01:00 UTC, 06:30 in Mumbai.
        QCOMPARE(dialog.cbTo->currentText(), QString("MUMBAI, india"));
        QCOMPARE(dialog.edTime->text(), QString("06:30 AM"));
    }

    // Typed as every city picker finds it: without accents, in any case, a part of the
    // name, as long as it names one city; Enter then shows the city found.
    void aNameTypedPlainlyIsTakenOnEnter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::newRow("no accents") << "sao paulo"
                                    << "São Paulo, Brazil";
        QTest::newRow("part of the name") << "PAULO"
                                          << "São Paulo, Brazil";
        QTest::newRow("the country") << "zealand"
                                     << "auckland, New Zealand";
        // "o" occurs in several names, so nothing is picked: the text stays as typed and no time
        // is shown.
        QTest::newRow("several cities") << "o"
                                        << "o";
        QTest::newRow("none") << "Atlantis"
                              << "Atlantis";
    }
    void aNameTypedPlainlyIsTakenOnEnter() {
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        TfrmTZConv dialog;
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("London, England"));
        dialog.dtpTime->setTime(QTime(12, 0));
        // The dialog is shown and the box given focus so that the Return key goes through the
        // box's own key handling.
        dialog.show();
        dialog.cbTo->setFocus();
        dialog.cbTo->lineEdit()->clear();
        QTest::keyClicks(dialog.cbTo->lineEdit(), typed);
        QTest::keyClick(dialog.cbTo, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.cbTo->currentText(), taken);
        // London is at UTC+1 on 1 July 2024, São Paulo at UTC-3, Auckland at UTC+12.
        const QString converted = taken.startsWith(u'S')   ? "08:00 AM"
                                  : taken.startsWith(u'a') ? "11:00 PM"
                                                           : "";
        QCOMPARE(dialog.edTime->text(), converted);
    }

    void anUnknownNameLeavesTheBoxEmpty() {
        TfrmTZConv dialog;
        // Setting the text without Enter already clears the result when no city matches.
        dialog.cbTo->setEditText("Atlantis");
        QCOMPARE(dialog.edTime->text(), QString());
    }

    void aCityAddedSinceTheStartIsConverted() {
        // With the table emptied, the cities and offsets can only come from the file written by
        // init.
        SetCityTable({});
        TfrmTZConv dialog;
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("Tokyo, Japan"));
        dialog.dtpTime->setTime(QTime(10, 0));
        dialog.cbTo->setCurrentIndex(dialog.cbTo->findText("Mumbai, India"));
        QCOMPARE(dialog.edTime->text(), QString("06:30 AM"));
    }

    void withoutACityFileTheListsAreEmpty() {
        // Removing the file as well as emptying the table leaves the dialog with no source of
        // cities.
        QFile::remove(CityDataFolder() + "citydata.dat");
        SetCityTable({});
        TfrmTZConv dialog;
        QCOMPARE(dialog.cbFrom->count(), 0);
        QCOMPARE(dialog.cbTo->currentText(), QString());
        QCOMPARE(dialog.edTime->text(), QString());
    }

    // Fixed in size, and as wide as its labels and a long city name need.
    void fitsItsFixedSize() {
        TfrmTZConv dialog;
        // The layout is activated first so that the size limits it sets are in place before they
        // are compared.
        dialog.layout()->activate();
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.width() >= 355);
        QCOMPARE(dialog.size(), dialog.layout()->totalSizeHint());
    }

    // Enter converts, also a name typed but not picked; it never closes the dialog.
    void enterConvertsAndKeepsTheDialogOpen() {
        TfrmTZConv dialog;
        dialog.show();
        dialog.cbTo->setFocus();
        const QString before = dialog.edTime->text();
        // The result is cleared so that the comparison below shows Enter filled it in again.
        dialog.edTime->clear();
        QTest::keyClick(dialog.cbTo, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // A result of 0 shows the dialog was neither accepted nor closed by the Return key.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(dialog.edTime->text(), before);
        // The keypad Enter, sent to the dialog itself, leaves it open too.
        QTest::keyClick(&dialog, Qt::Key_Enter);
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TestTzConv)
#include "test_tzconv.moc"
