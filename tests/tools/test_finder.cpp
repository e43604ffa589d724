// The time finder window: search by city or country, the labels, the saved search type.
#include "fakeclock.h"
#include "finder.h"

#include "citytable.h"
#include "datelocale.h"
#include "settingsvalues.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// tzd is a fraction of a day, so 1 hour is stored as 1/24. The DST rule is copied into the city's
// DstRule base.
TCityItem City(const QString& name, double hours, DstRule rule = {}) {
    TCityItem city;
    static_cast<DstRule&>(city) = rule;
    city.name = name;
    city.tzd = hours / 24;
    return city;
}

} // namespace

class TestFinder : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Every test runs at 12:00 on 1 July 2024 (0.5 is half a day). That makes Paris 14:00 with its
    // summer hour and Singapore 20:00.
    FakeClock clock_{EncodeDate(2024, 7, 1) + 0.5};

    QString DialCodes() const { return dir_.filePath("dialcodes.dat"); }

    // Items collects the combo box texts in list order.
    static QStringList Items(const QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items += list->itemText(i);
        return items;
    }

private slots:
    // The English locale fixes the date wording. The dial file starts with a UTF-8 byte order
    // mark, uses CRLF ends and has no line for Nowhere Land.
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        SetCityTable({City("Paris, France", 1, {1, 5, 7, 3, 5, 7, 10}), City("Singapore", 8),
                      City("Atlantis, Nowhere Land", 0), City("Berlin, Germany", 1)});
        QFile file(DialCodes());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF"
                   "Germany\t+49\r\nFrance\t+33\r\n");
    }

    // Setting the search type back to city before each test keeps one test's saved choice out of
    // the next.
    void init() { WriteSetting(Settings::SearchType, 0); }

    // The city search lists stored names sorted and starts with an empty edit and an empty result
    // label.
    void theCitySearchListsCitiesByName() {
        TTimeFinder finder(nullptr, DialCodes());
        finder.show();
        QVERIFY(finder.searchTypes->button(0)->isChecked());
        QCOMPARE(Items(finder.cbSearch), QStringList({"Atlantis, Nowhere Land", "Berlin, Germany",
                                                      "Paris, France", "Singapore"}));
        QCOMPARE(finder.cbSearch->currentText(), QString());
        QCOMPARE(finder.Label2->text(), QString());
    }

    // The country search lists names swapped to "Country, City", and Singapore, which has no
    // comma, becomes "Singapore, Singapore". Choosing an entry shows the stored name, the time
    // with a leading zero, the date and the country's code.
    void theCountrySearchShowsTheCityAndTheCodeOfItsCountry() {
        TTimeFinder finder(nullptr, DialCodes());
        finder.show();
        finder.searchTypes->button(1)->click();
        QCOMPARE(Items(finder.cbSearch),
                 QStringList({"France, Paris", "Germany, Berlin", "Nowhere Land, Atlantis",
                              "Singapore, Singapore"}));
        finder.cbSearch->setCurrentIndex(finder.cbSearch->findText("France, Paris"));
        QCOMPARE(finder.Label2->text(), QString("Paris, France"));
        QCOMPARE(finder.lbTime->text(), QString("02:00 PM")); // the map's time format
        QCOMPARE(finder.lbDate->text(), QString("Monday, July 1, 2024"));
        QCOMPARE(finder.lbCode->text(), QString("+33"));
    }

    // Typing a full name in any case shows that city. Singapore has no country, so it gets no
    // code. Nowhere Land has no line, so it falls back to +1. A partial name such as "Atlantis"
    // clears all four labels.
    void typingReplacesTheResult() {
        TTimeFinder finder(nullptr, DialCodes());
        finder.show();
        finder.cbSearch->setEditText("berlin, germany");
        QCOMPARE(finder.Label2->text(), QString("Berlin, Germany"));
        QCOMPARE(finder.lbCode->text(), QString("+49"));
        finder.cbSearch->setEditText("Singapore");
        QCOMPARE(finder.lbTime->text(), QString("08:00 PM"));
        QCOMPARE(finder.lbCode->text(), QString());
        finder.cbSearch->setEditText("Atlantis, Nowhere Land");
        QCOMPARE(finder.lbCode->text(), QString("+1"));
        finder.cbSearch->setEditText("Atlantis");
        for (const QLabel* label : {finder.Label2, finder.lbTime, finder.lbDate, finder.lbCode})
            QCOMPARE(label->text(), QString());
    }

    // Typing lists the cities that match anywhere in the name, accents aside; Enter shows
    // the one city matched and says so when none or several are, and the dialog stays open.
    void enterOnTypedTextSearchesAndKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one city, accent left out") << "reykjavik" << 1 << "Reykjavík, Iceland";
        QTest::newRow("one city by its zone's country") << "USA" << 1 << "Chicago, Illinois";
        QTest::newRow("several") << "an" << 3 << "3 cities match: choose one from the list.";
        QTest::newRow("none") << "Gondor" << 0 << "No city matches \"Gondor\".";
    }
    // The scope guard puts the saved city table back even when a QCOMPARE ends the test early.
    // "USA" finds Chicago through its zone's country, since "USA" is not in its name. "an" is
    // found in Iceland, Atlantis and Germany, which makes three. result() being 0 means Enter
    // neither accepted nor rejected the dialog.
    void enterOnTypedTextSearchesAndKeepsTheDialogOpen() {
        QFETCH(QString, typed);
        QFETCH(int, listed);
        QFETCH(QString, shown);
        const std::vector<TCityItem> saved = CityTable();
        const auto restore = qScopeGuard([&saved] { SetCityTable(saved); });
        TCityItem chicago = City("Chicago, Illinois", -6);
        chicago.zone = "America/Chicago";
        SetCityTable({City("Reykjavík, Iceland", 0), chicago, City("Atlantis, Nowhere Land", 0),
                      City("Berlin, Germany", 1)});
        TTimeFinder finder(nullptr, DialCodes());
        finder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finder));
        QLineEdit* edit = finder.cbSearch->lineEdit();
        QTest::keyClicks(edit, typed);
        QCOMPARE(finder.cbSearch->completer()->completionModel()->rowCount(), listed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(finder.Label2->text(), shown);
        QVERIFY(finder.isVisible());
        QCOMPARE(finder.result(), 0);
    }

    // The time is written as the rest of the program writes it: "24 HRS" too.
    void theTimeFollowsTheProgramsTimeFormat() {
        // Setting HH:mm gives 20:00 for Singapore. The last line puts back the 12-hour format the
        // other tests expect, but it runs only if the comparison passes.
        WriteSetting(Settings::MapTimeFormat, QStringLiteral("HH:mm"));
        TTimeFinder finder(nullptr, DialCodes());
        finder.show();
        finder.cbSearch->setEditText("Singapore");
        QCOMPARE(finder.lbTime->text(), QString("20:00"));
        WriteSetting(Settings::MapTimeFormat, QStringLiteral("hh:mm AM/PM"));
    }

    // With no dial code file, France falls back to +1.
    void withoutTheDialCodeFileEveryCountryShowsPlusOne() {
        TTimeFinder finder(nullptr, dir_.filePath("missing.dat"));
        finder.show();
        finder.cbSearch->setEditText("Paris, France");
        QCOMPARE(finder.lbCode->text(), QString("+1"));
    }

    // The label uses plain text, so the "&" is shown as written. initTestCase runs again at the
    // end to restore the four-city table.
    void aCityNameShowsAnAmpersandAsTyped() {
        SetCityTable({City("Port of Spain, Trinidad & Tobago", -4)});
        TTimeFinder finder(nullptr, DialCodes());
        finder.show();
        finder.cbSearch->setEditText("Port of Spain, Trinidad & Tobago");
        QCOMPARE(finder.Label2->text(), QString("Port of Spain, Trinidad & Tobago"));
        QCOMPARE(finder.Label2->textFormat(), Qt::PlainText);
        initTestCase();
    }

    // The inner block destroys the first finder after its close button is clicked, and the chosen
    // search type is saved. The next finder opens in the country search, with its first entry in
    // swapped form.
    void theSearchTypeIsKeptForTheNextOpening() {
        {
            TTimeFinder finder(nullptr, DialCodes());
            finder.show();
            finder.searchTypes->button(1)->click();
            finder.btnClose->click();
        }
        QCOMPARE(ReadSetting(Settings::SearchType), 1);
        TTimeFinder finder(nullptr, DialCodes());
        finder.show();
        QVERIFY(finder.searchTypes->button(1)->isChecked());
        QCOMPARE(finder.cbSearch->itemText(0), QString("France, Paris"));
    }

    // The size is fixed at 302 by 389, and the layout's minimum height must fit inside it.
    void fitsItsFixedSize() {
        TTimeFinder finder(nullptr, DialCodes());
        QCOMPARE(finder.size(), QSize(302, 389)); // with the zone, difference and next change
        QVERIFY(finder.layout()->minimumSize().height() <= 389);
    }
};

QTEST_MAIN(TestFinder)
#include "test_finder.moc"
