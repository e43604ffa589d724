// The time finder's lookup: swapped names, the city found, its time and its dial code.
#include "fakeclock.h"
#include "finderlookup.h"

#include "datelocale.h"
#include "dialcodefile.h"
#include "sourcedir.h"

#include <QTest>

namespace {

// tzd is hours divided by 24, a fraction of a day. The rule fills the DstRule base.
TCityItem City(const QString& name, double hours, DstRule rule = {}) {
    TCityItem city;
    static_cast<DstRule&>(city) = rule;
    city.name = name;
    city.tzd = hours / 24;
    return city;
}

// Paris uses this rule, so on 1 July it is two hours ahead of UTC.
const DstRule kEuropean{1, 5, 7, 3, 5, 7, 10};

std::vector<TCityItem> Cities() {
    return {City("Paris, France", 1, kEuropean), City("Singapore", 8),
            City("Atlantis, Nowhere Land", 0), City("Springfield, Ohio, USA", -5),
            City("Saint-Denis, Réunion", 4)};
}

// The lookup tests also read the shipped dial codes, the country codes file found next to them,
// and the shipped cities.
const QString kShippedDialCodes = SourcePath("/assets/dialcodes.dat");
const QString kShippedCities = SourcePath("/assets/citydata.dat");

// Nowhere Land has no line here, which gives the +1 fallback case.
const QStringList kDialCodes{"France\t+33", "Réunion\t+262", "USA\t+1"};

// 1 July 2024, 12:00 UTC: a Monday, daylight saving in Paris.
TDateTime July1Noon() {
    return EncodeDate(2024, 7, 1) + 0.5;
}

} // namespace

class TestFinderLookup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    // The name is swapped around its first comma and both parts are trimmed. Without a comma, the
    // name stands on both sides. In "Springfield, Ohio, USA" the split is after "Springfield",
    // giving "Ohio, USA, Springfield". The country part is cut to 32 characters before the swap.
    void swapping_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("swapped");
        QTest::newRow("city, country") << "Paris, France"
                                       << "France, Paris";
        QTest::newRow("and back") << "France, Paris"
                                  << "Paris, France";
        QTest::newRow("blanks trimmed") << "  Paris ,   France  "
                                        << "France, Paris";
        QTest::newRow("no blank after the comma") << "Paris,France"
                                                  << "France, Paris";
        QTest::newRow("no comma") << "Singapore"
                                  << "Singapore, Singapore";
        QTest::newRow("two commas") << "Springfield, Ohio, USA"
                                    << "Ohio, USA, Springfield";
        QTest::newRow("country cut at 32")
            << "X, " + QString(40, u'a') << QString(32, u'a') + ", X";
    }
    void swapping() {
        QFETCH(QString, name);
        QFETCH(QString, swapped);
        QCOMPARE(SwapCityName(name), swapped);
    }

    void theCountryKey_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("country") << "Paris, France"
                                 << "France\t";
        QTest::newRow("first comma") << "Springfield, Ohio, USA"
                                     << "Ohio, USA\t";
        QTest::newRow("no comma") << "Singapore"
                                  << "";
    }
    // The key is the trimmed text after the first comma plus a tab, the form FindDialCode expects.
    // A name without a comma gives an empty key.
    void theCountryKey() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(CountryKey(name), key);
    }

    // The country search takes the swapped form and returns the stored name. The time is 12:00 UTC
    // plus one hour plus the summer hour, written without a leading zero.
    void theCountrySearchFindsTheCityAndTheCodeOfItsCountry() {
        FakeClock clock(July1Noon());
        const std::optional<FinderResult> found =
            LookUpCity("France, Paris", SearchType::Country, Cities(), kDialCodes, Now());
        QVERIFY(found);
        QCOMPARE(found->name, QString("Paris, France"));
        QCOMPARE(found->time, QString("2:00 PM"));
        QCOMPARE(found->date, QString("Monday, July 1, 2024"));
        QCOMPARE(found->code, QString("+33"));
    }

    // The machine's own zone changes "now", not the city's time.
    void theCityTimeDoesNotDependOnTheMachineZone() {
        // A Tokyo machine zone still gives 2:00 PM, so the city's time is taken from UTC and not
        // from the local clock.
        FakeClock clock(July1Noon(), QTimeZone("Asia/Tokyo"));
        const std::optional<FinderResult> found =
            LookUpCity("Paris, France", SearchType::City, Cities(), kDialCodes, Now());
        QVERIFY(found);
        QCOMPARE(found->time, QString("2:00 PM"));
    }

    // A name without a comma gets an empty code, not the +1 fallback.
    void aNameWithoutACommaShowsNoCode() {
        FakeClock clock(July1Noon());
        const std::optional<FinderResult> found =
            LookUpCity("Singapore", SearchType::City, Cities(), kDialCodes, Now());
        QVERIFY(found);
        QCOMPARE(found->time, QString("8:00 PM"));
        QCOMPARE(found->code, QString());
    }

    // A country missing from the list, or an empty list, gives +1.
    void aCountryWithoutACodeShowsPlusOne() {
        FakeClock clock(July1Noon());
        QCOMPARE(LookUpCity("Atlantis, Nowhere Land", SearchType::City, Cities(), kDialCodes, Now())
                     ->code,
                 QString("+1"));
        QCOMPARE(LookUpCity("Paris, France", SearchType::City, Cities(), {}, Now())->code,
                 QString("+1"));
    }

    // The listed "Ohio, USA, Springfield" swaps back to "USA, Springfield, Ohio", which is not a
    // stored name, so the country search finds nothing. The city search finds the city by its
    // stored name.
    void aNameWithTwoCommasIsFoundByCityOnly() {
        FakeClock clock(July1Noon());
        const QString listed = SearchListName("Springfield, Ohio, USA", SearchType::Country);
        QVERIFY(!LookUpCity(listed, SearchType::Country, Cities(), kDialCodes, Now()));
        QVERIFY(
            LookUpCity("Springfield, Ohio, USA", SearchType::City, Cities(), kDialCodes, Now()));
    }

    // Case is folded for A to Z only. "réunion, saint-denis" still matches because its "é" is
    // already lower case.
    void lettersAToZMatchInAnyCase() {
        FakeClock clock(July1Noon());
        QCOMPARE(LookUpCity("pARIS, fRANCE", SearchType::City, Cities(), kDialCodes, Now())->name,
                 QString("Paris, France"));
        QCOMPARE(
            LookUpCity("réunion, saint-denis", SearchType::Country, Cities(), kDialCodes, Now())
                ->code,
            QString("+262"));
        // Only A to Z: an accented capital is another letter.
        QVERIFY(!LookUpCity("Saint-Denis, RÉUNION", SearchType::City, Cities(), kDialCodes, Now()));
    }

    // A part of a name such as "Paris" finds nothing, and neither does an empty name.
    void anUnknownNameFindsNothing() {
        FakeClock clock(July1Noon());
        QVERIFY(!LookUpCity("Paris", SearchType::City, Cities(), kDialCodes, Now()));
        QVERIFY(!LookUpCity("", SearchType::Country, Cities(), kDialCodes, Now()));
    }

    // Both lists sort by character code: by stored name for the city search and by swapped name
    // for the country search.
    void theListIsSortedByCityOrByCountry() {
        QCOMPARE(SearchListNames(Cities(), SearchType::City),
                 QStringList({"Atlantis, Nowhere Land", "Paris, France", "Saint-Denis, Réunion",
                              "Singapore", "Springfield, Ohio, USA"}));
        QCOMPARE(SearchListNames(Cities(), SearchType::Country),
                 QStringList({"France, Paris", "Nowhere Land, Atlantis", "Ohio, USA, Springfield",
                              "Réunion, Saint-Denis", "Singapore, Singapore"}));
    }

    // Any index other than 1 gives the city search, including negative values.
    void aStoredSearchTypeOutOfRangeIsTheCitySearch() {
        QCOMPARE(SearchTypeFromIndex(1), SearchType::Country);
        QCOMPARE(SearchTypeFromIndex(0), SearchType::City);
        QCOMPARE(SearchTypeFromIndex(7), SearchType::City);
        QCOMPARE(SearchTypeFromIndex(-1), SearchType::City);
    }

    // A city with a zone takes its country from the zone, not from the words after the
    // comma: Georgia the US state is not Georgia the country.
    void dialCodeByTheZonesCountry_data() {
        // An unknown zone falls back to the name, so Atlanta gets Georgia the country's +995, the
        // same as having no zone.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("code");
        QTest::newRow("Atlanta, US state") << "Atlanta, Georgia"
                                           << "America/New_York"
                                           << "+1";
        QTest::newRow("Savannah, US state") << "Savannah, Georgia"
                                            << "America/New_York"
                                            << "+1";
        QTest::newRow("Tbilisi, country") << "Tbilisi, Georgia"
                                          << "Asia/Tbilisi"
                                          << "+995";
        QTest::newRow("Toronto") << "Toronto, Ontario"
                                 << "America/Toronto"
                                 << "+1";
        QTest::newRow("UK nation") << "Cardiff, Wales"
                                   << "Europe/London"
                                   << "+44";
        QTest::newRow("named otherwise") << "Sarajevo, Bosnia"
                                         << "Europe/Sarajevo"
                                         << "+387";
        QTest::newRow("no zone: by name") << "Tbilisi, Georgia"
                                          << ""
                                          << "+995";
        QTest::newRow("unknown zone: by name") << "Atlanta, Georgia"
                                               << "Mars/Base"
                                               << "+995";
    }

    // Country codes are read from the file CountryCodesPath finds next to the shipped dial code
    // list.
    void dialCodeByTheZonesCountry() {
        QFETCH(QString, name);
        QFETCH(QString, zone);
        QFETCH(QString, code);
        TCityItem city;
        city.name = name;
        city.zone = zone;
        QCOMPARE(DialCodeOfCity(city, LoadDialCodeLines(kShippedDialCodes),
                                LoadDialCodeLines(CountryCodesPath(kShippedDialCodes))),
                 code);
    }

    // Every city of the shipped file gets its code through its zone's country, and the
    // only cities where that differs from the words after the comma are in the United
    // States and Canada, whose names give a state or province there.
    void everyShippedCityHasItsCountrysCode() {
        // Each city's zone must map to a country code that has dial codes. Any city whose
        // zone-based code differs from its name-based code is collected, unless it is in the US or
        // Canada, and the list must be empty.
        const QStringList lines = LoadDialCodeLines(kShippedDialCodes);
        const QStringList countries = LoadDialCodeLines(CountryCodesPath(kShippedDialCodes));
        const CityLoadResult shipped = LoadCityData(kShippedCities);
        QVERIFY(!shipped.cities.empty());
        QStringList differ;
        for (const TCityItem& city : shipped.cities) {
            const QString iso = ZoneCountryCode(city.zone);
            QVERIFY2(!CountryDialCodes(countries, iso).isEmpty(), qPrintable(city.name));
            const QString code = DialCodeOfCity(city, lines, countries);
            if (code != DialCodeOfCity(city.name, lines) && iso != u"US" && iso != u"CA")
                differ << city.name + ": " + code;
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(", ")));
    }
};

QTEST_GUILESS_MAIN(TestFinderLookup)
#include "test_finderlookup.moc"
