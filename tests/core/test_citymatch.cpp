/*
 * Tests the city search against one fixed list of sixteen cities. MatchingCities returns row
 * numbers into that list, and Names turns them back into names, so each case checks both which
 * cities are found and their order. ZoneCountryMatches checks whether a zone's country fits a
 * CityQuery built from the typed text. FoldForMatch's folding of case, accents, ligatures and
 * punctuation is tested on its own. ResolveCityName turns a command-line name into city pointers
 * plus an ambiguity flag.
 */
#include "citymatch.h"

#include <QTest>

#include <algorithm>

namespace {

// Sets only name and zone; every other field of TCityItem keeps its default, which is all these
// matches read.
TCityItem City(const char* name, const char* zone) {
    TCityItem city;
    city.name = QString::fromUtf8(name);
    city.zone = QString::fromUtf8(zone);
    return city;
}

// A few names of the shipped city file, and look-alikes that a loose match must not
// confuse with them.
const std::vector<TCityItem>& Cities() {
    // The static list is built once, on the first call, so every test sees the same rows in the
    // same order. Expected results below follow this order. The look-alikes share a name (the two
    // Sydneys), a zone (London and Edinburgh) or a country word, and Atlantis has an empty zone.
    static const std::vector<TCityItem> cities{
        City("São Paulo, Brazil", "America/Sao_Paulo"),
        City("Sa'dah, Yemen", "Asia/Aden"),
        City("Bogotá, Colombia", "America/Bogota"),
        City("Reykjavík, Iceland", "Atlantic/Reykjavik"),
        City("Chicago, Illinois", "America/Chicago"),
        City("Sydney, Australia", "Australia/Sydney"),
        City("Sydney, Nova Scotia", "America/Halifax"),
        City("London, England", "Europe/London"),
        City("Edinburgh, Scotland", "Europe/London"),
        City("Bodø, Norway", "Europe/Oslo"),
        City("Kraków, Poland", "Europe/Warsaw"),
        City("Düsseldorf, Germany", "Europe/Berlin"),
        City("Gießen, Germany", "Europe/Berlin"),
        City("Đà Nẵng, Vietnam", "Asia/Ho_Chi_Minh"),
        City("Moscow, Russia", "Europe/Moscow"),
        City("Atlantis, Nowhere", ""),
    };
    return cities;
}

// Rows index Cities() directly, so each row must be below its size. Input order is kept, which
// lets QCOMPARE catch wrong ordering as well as wrong members.
QStringList Names(const std::vector<std::size_t>& rows) {
    QStringList names;
    for (const std::size_t row : rows)
        names << Cities()[row].name;
    return names;
}

} // namespace

class TestCityMatch : public QObject {
    Q_OBJECT

private slots:
    void findsCitiesAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // London and Edinburgh share Europe/London, and neither name holds "UK" or "united
        // kingdom", so both of those rows can find these two cities only through the zone.
        const QStringList uk{"London, England", "Edinburgh, Scotland"};
        QTest::newRow("accent-free") << "sao paulo" << QStringList{"São Paulo, Brazil"};
        QTest::newRow("accent-free, capitals") << "BOGOTA" << QStringList{"Bogotá, Colombia"};
        QTest::newRow("Reykjavik") << "Reykjavik" << QStringList{"Reykjavík, Iceland"};
        QTest::newRow("accent typed") << "São" << QStringList{"São Paulo, Brazil"};
        QTest::newRow("inner word") << "paulo" << QStringList{"São Paulo, Brazil"};
        QTest::newRow("country in the name") << "iceland" << QStringList{"Reykjavík, Iceland"};
        QTest::newRow("name and country without the comma")
            << "sao paulo brazil" << QStringList{"São Paulo, Brazil"};
        // The apostrophe is dropped with no space in its place, so "sadah" meets "Sa'dah" as one
        // word.
        QTest::newRow("apostrophe left out") << "sadah" << QStringList{"Sa'dah, Yemen"};
        QTest::newRow("o with stroke") << "bodo" << QStringList{"Bodø, Norway"};
        QTest::newRow("l with stroke") << "krakow" << QStringList{"Kraków, Poland"};
        // ß has to fold to the two letters "ss", so the folded name is one letter longer than the
        // original.
        QTest::newRow("sharp s") << "giessen" << QStringList{"Gießen, Germany"};
        QTest::newRow("d with stroke") << "da nang" << QStringList{"Đà Nẵng, Vietnam"};
        QTest::newRow("umlaut") << "dusseldorf" << QStringList{"Düsseldorf, Germany"};
        QTest::newRow("two cities of one name")
            << "sydney" << QStringList{"Sydney, Australia", "Sydney, Nova Scotia"};
        // No name contains "United States". Chicago is found through America/Chicago, while
        // Sydney, Nova Scotia (America/Halifax) is not, so the zone's country is matched, not its
        // "America" prefix.
        QTest::newRow("US state by zone") << "United States" << QStringList{"Chicago, Illinois"};
        QTest::newRow("USA") << "usa" << QStringList{"Chicago, Illinois"};
        QTest::newRow("UK") << "UK" << uk;
        QTest::newRow("United Kingdom") << "united kingdom" << uk;
        // "canada" is in no name here; Nova Scotia's city comes in by its Halifax zone, and
        // Sydney, Australia stays out.
        QTest::newRow("Canada by zone, not by Sydney's name")
            << "canada" << QStringList{"Sydney, Nova Scotia"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
        QTest::newRow("letters across the comma do not join") << "zilb" << QStringList{};
    }
    void findsCitiesAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        // The whole list is compared, so a correct set in another order fails.
        QCOMPARE(Names(MatchingCities(Cities(), typed)), found);
    }

    // A country's code is a whole word: "us" stands in "Australia" and "Russia" (and so
    // finds their cities by name) but names neither country.
    void countryCodesAreWholeWords_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("US") << "America/Chicago"
                            << "US" << true;
        QTest::newRow("us in Australia") << "Australia/Sydney"
                                         << "us" << false;
        QTest::newRow("us in Russia") << "Europe/Moscow"
                                      << "us" << false;
        QTest::newRow("GB") << "Europe/London"
                            << "gb" << true;
        QTest::newRow("word of the name") << "Europe/London"
                                          << "kingdom" << true;
        // A fragment of a country name counts for nothing, unlike "paulo", a whole inner word of a
        // city name.
        QTest::newRow("inside a word") << "Europe/London"
                                       << "ingdom" << false;
        // An empty or unknown zone has no country, so the answer is false rather than an error.
        QTest::newRow("no zone") << ""
                                 << "us" << false;
        QTest::newRow("unknown zone") << "Mars/Olympus"
                                      << "us" << false;
    }
    void countryCodesAreWholeWords() {
        QFETCH(QString, zone);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QCOMPARE(ZoneCountryMatches(zone, CityQuery(typed)), matches);
    }

    void emptyTextShowsEveryCity() {
        // Two spaces count as no text, and every row comes back.
        QCOMPARE(MatchingCities(Cities(), u"  ").size(), Cities().size());
    }

    void foldsAsAReaderWould_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents and case") << "Bogotá, Colombia"
                                          << "bogota colombia";
        QTest::newRow("ligature") << "Ærøskøbing"
                                  << "aeroskobing";
        QTest::newRow("compatibility form") << "ﬁnland"
                                            << "finland";
        // The period and the dash run each become one space, the apostrophe vanishes ("johns"),
        // and the ends are trimmed.
        QTest::newRow("punctuation runs") << " St. John's -- Newfoundland "
                                          << "st johns newfoundland";
        QTest::newRow("Turkish dotted capital") << "İzmir"
                                                << "izmir";
    }
    void foldsAsAReaderWould() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(FoldForMatch(text), folded);
    }

    void resolvesCommandLineNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("cities");
        QTest::addColumn<bool>("ambiguous");
        QTest::newRow("exact full name")
            << "Sydney, Australia" << QStringList{"Sydney, Australia"} << false;
        // Several cities sharing the part before the comma is not ambiguous: both Sydneys come
        // back with the flag false.
        QTest::newRow("name before the comma, several")
            << "Sydney" << QStringList{"Sydney, Australia", "Sydney, Nova Scotia"} << false;
        QTest::newRow("accent-free full name")
            << "bogota, colombia" << QStringList{"Bogotá, Colombia"} << false;
        QTest::newRow("accent-free name before the comma")
            << "Sao Paulo" << QStringList{"São Paulo, Brazil"} << false;
        QTest::newRow("unique part") << "reykjav" << QStringList{"Reykjavík, Iceland"} << false;
        // "land" sits inside four names (Iceland, England, Scotland, Poland). A part that matches
        // several cities sets the flag, and all of them come back in list order.
        QTest::newRow("ambiguous part") << "land"
                                        << QStringList{"Reykjavík, Iceland", "London, England",
                                                       "Edinburgh, Scotland", "Kraków, Poland"}
                                        << true;
        QTest::newRow("no city") << "Gondor" << QStringList{} << false;
        // Unlike MatchingCities, which finds Chicago for "usa", resolving a name does not search
        // by a zone's country.
        QTest::newRow("no country search") << "USA" << QStringList{} << false;
    }
    void resolvesCommandLineNames() {
        QFETCH(QString, name);
        QFETCH(QStringList, cities);
        QFETCH(bool, ambiguous);
        const CityNameResolution resolved = ResolveCityName(Cities(), name);
        QStringList names;
        for (const TCityItem* city : resolved.cities)
            names << city->name;
        QCOMPARE(names, cities);
        QCOMPARE(resolved.ambiguous, ambiguous);
    }
};

// GUI-less main: these functions need no widgets.
QTEST_GUILESS_MAIN(TestCityMatch)
#include "test_citymatch.moc"
