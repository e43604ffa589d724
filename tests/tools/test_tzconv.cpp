// The time zone converter dialog on a city file in the test's data folder.
#include "fakeclock.h"
#include "untTZConv.h"

#include "citytable.h"
#include "datelocale.h"
#include "folders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

namespace {

QString CityXml(const QString& name, const QString& offset) {
    return QString("<city><name>%1</name><offset>%2</offset><lon>0</lon><lat>0</lat><dst>0</dst>"
                   "<weekno>0</weekno><dow>0</dow><month>0</month><weekno1>0</weekno1>"
                   "<dow1>0</dow1><month1>0</month1></city>")
        .arg(name, offset);
}

void WriteCityFile(const QString& cities) {
    QDir().mkpath(CityDataFolder());
    QFile file(CityDataFolder() + "citydata.dat");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("<?xml version=\"1.0\"?><citydata>" + cities + "</citydata>").toUtf8());
}

} // namespace

class TestTzConv : public QObject {
    Q_OBJECT

    // 1 July 2024 12:00 UTC, a Monday.
    FakeClock clock_{EncodeDate(2024, 7, 1) + 0.5};

private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    void init() {
        WriteCityFile(CityXml("Tokyo, Japan", "+9") + CityXml("Honolulu, Hawaii", "-10") +
                      CityXml("auckland, New Zealand", "+12") + CityXml("Mumbai, India", "+5.5"));
        SetCityTable(LoadCityData().cities);
    }

    void bothListsStartAtTheAlphabeticallyFirstCity() {
        TfrmTZConv dialog;
        QCOMPARE(dialog.cbFrom->count(), 4);
        QCOMPARE(dialog.cbFrom->currentText(), QString("auckland, New Zealand"));
        QCOMPARE(dialog.cbTo->currentText(), QString("auckland, New Zealand"));
        QCOMPARE(dialog.cbTo->itemText(1), QString("Honolulu, Hawaii"));
        QCOMPARE(dialog.dtpTime->time(), QTime(12, 0));
        QCOMPARE(dialog.edTime->text(), QString("12:00 PM"));
    }

    void everyChangeRecomputes() {
        TfrmTZConv dialog;
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("Tokyo, Japan"));
        dialog.dtpTime->setTime(QTime(10, 0));
        dialog.cbTo->setCurrentIndex(dialog.cbTo->findText("Honolulu, Hawaii"));
        QCOMPARE(dialog.edTime->text(), QString("03:00 PM, Sunday"));
        dialog.dtpTime->setTime(QTime(23, 30));
        QCOMPARE(dialog.edTime->text(), QString("04:30 AM"));
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("Mumbai, India"));
        QCOMPARE(dialog.edTime->text(), QString("08:00 AM"));
    }

    void aTypedNameIsFoundInAnyCase() {
        TfrmTZConv dialog;
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("Tokyo, Japan"));
        dialog.dtpTime->setTime(QTime(10, 0));
        dialog.cbTo->lineEdit()->clear();
        QTest::keyClicks(dialog.cbTo->lineEdit(), "MUMBAI, india");
        QCOMPARE(dialog.cbTo->currentText(), QString("MUMBAI, india"));
        QCOMPARE(dialog.edTime->text(), QString("06:30 AM"));
    }

    void anUnknownNameLeavesTheBoxEmpty() {
        TfrmTZConv dialog;
        dialog.cbTo->setEditText("Atlantis");
        QCOMPARE(dialog.edTime->text(), QString());
    }

    void aCityAddedSinceTheStartIsConverted() {
        SetCityTable({});
        TfrmTZConv dialog;
        dialog.cbFrom->setCurrentIndex(dialog.cbFrom->findText("Tokyo, Japan"));
        dialog.dtpTime->setTime(QTime(10, 0));
        dialog.cbTo->setCurrentIndex(dialog.cbTo->findText("Mumbai, India"));
        QCOMPARE(dialog.edTime->text(), QString("06:30 AM"));
    }

    void withoutACityFileTheListsAreEmpty() {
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
        dialog.edTime->clear();
        QTest::keyClick(dialog.cbTo, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(dialog.edTime->text(), before);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TestTzConv)
#include "test_tzconv.moc"
