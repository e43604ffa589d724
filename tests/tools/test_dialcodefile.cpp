// The dial code list: reading it, finding a country's code, the table and its sorting,
// and the list that ships with the program.
#include "citydata.h"
#include "countrynames.h"
#include "dialcodefile.h"
#include "sourcedir.h"

#include <QFile>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tests read the real files under the source tree's assets folder, so a change to the shipped
// lists is checked here too.
QString ShippedFile(const char* name) {
    return SourcePath("/assets/") + QLatin1String(name);
}

// The United States and Canada share +1, and their city names give a state or province
// after the comma: those fall back to +1 by having no line of their own.
const QSet<QString> kNorthAmericanRegions{
    "Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut", "Delaware",
    "District of Columbia", "Florida", "Georgia", "Hawaii", "Idaho", "Illinois", "Indiana", "Iowa",
    "Kansas", "Kentucky", "Louisiana", "Maine", "Maryland", "Massachusetts", "Michigan",
    "Minnesota", "Mississippi", "Missouri", "Montana", "Nebraska", "Nevada", "New Hampshire",
    "New Jersey", "New Mexico", "New York", "North Carolina", "North Dakota", "Ohio", "Oklahoma",
    "Oregon", "Pennsylvania", "Rhode Island", "South Carolina", "South Dakota", "Tennessee",
    "Texas", "Utah", "Vermont", "Virginia", "Washington", "West Virginia", "Wisconsin", "Wyoming",
    // Canada
    "Alberta", "British Columbia", "Labrador", "Manitoba", "New Brunswick", "Newfoundland",
    "Nova Scotia", "Nunavut", "NWT", "Ontario", "PEI", "Quebec", "Saskatchewan", "Yukon"};

// Countries and Codes turn rows into plain lists, so one QCOMPARE checks every value and the row
// order together.
QStringList Countries(const std::vector<DialCodeRow>& rows) {
    QStringList countries;
    for (const DialCodeRow& row : rows)
        countries += row.country;
    return countries;
}

QStringList Codes(const std::vector<DialCodeRow>& rows) {
    QStringList codes;
    for (const DialCodeRow& row : rows)
        codes += row.code;
    return codes;
}

} // namespace

// dir_ is only used to name a file that is never written, for the missing-file case.
class TestDialCodeFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // The same two lines are encoded three ways, each starting with a byte order mark. The UTF-16
    // forms get theirs from the WriteBom flag; toUtf8 writes none, so the UTF-8 mark is added by
    // hand.
    void byteOrderMarkChoosesTheEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QString::fromUtf8("Réunion\t+262\r\nÅland Islands\t+358\r\n");
        QStringEncoder utf16le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QStringEncoder utf16be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("UTF-16 LE") << QByteArray(utf16le.encode(text));
        QTest::newRow("UTF-16 BE") << QByteArray(utf16be.encode(text));
    }
    // The expected list is the same for every row, so the decoder must choose the encoding from
    // the mark. The accented names fail if the bytes are read any other way, and the CRLF ends
    // must not stay on the lines.
    void byteOrderMarkChoosesTheEncoding() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(DecodeDialCodeText(bytes),
                 QStringList({QString::fromUtf8("Réunion\t+262"),
                              QString::fromUtf8("Åland Islands\t+358")}));
    }

    // CRLF, LF and a lone CR each end a line, and text after the last break still counts as a
    // line, as "D\t+4" shows.
    void everyLineEndEndsALine() {
        QCOMPARE(DecodeDialCodeText("A\t+1\r\nB\t+2\nC\t+3\rD\t+4"),
                 QStringList({"A\t+1", "B\t+2", "C\t+3", "D\t+4"}));
        // An empty line between two LFs is kept as an empty string, but a final LF adds no empty
        // line: the result has three entries, not four.
        QCOMPARE(DecodeDialCodeText("A\t+1\n\nB\t+2\n"), QStringList({"A\t+1", "", "B\t+2"}));
    }

    // A file that cannot be opened gives an empty list rather than an error.
    void aMissingFileHasNoLines() {
        QCOMPARE(LoadDialCodeLines(dir_.filePath("none.dat")), QStringList());
    }

    // The key includes the tab, so "Franceville\t+241" does not match "France\t" even though it
    // starts with "France". The case-blind match stops at "france\t+33", before "France\t+99". An
    // empty key finds nothing instead of matching the first line.
    void findsTheFirstLineOfTheCountryInAnyCase() {
        const QStringList lines{"Franceville\t+241", "france\t+33", "France\t+99"};
        QCOMPARE(FindDialCode(lines, "France\t"), std::optional<QString>("+33"));
        QCOMPARE(FindDialCode(lines, "Germany\t"), std::nullopt);
        QCOMPARE(FindDialCode(lines, ""), std::nullopt);
    }

    // The code is the text after the key, cut to seven characters and trimmed. In "long", "+1 264
    // 123 456" is cut to "+1 264 " and the trailing blank is then trimmed away. "seven" is exactly
    // seven characters and stays whole. A line with nothing after the tab still gives a result: an
    // empty string, not nullopt.
    void theCodeIsAtMostSevenCharactersTrimmed_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("code");
        QTest::newRow("plain") << "Anguilla\t+1 264"
                               << "+1 264";
        QTest::newRow("blanks and CR around") << "Anguilla\t  +1\r"
                                              << "+1";
        QTest::newRow("long") << "Anguilla\t+1 264 123 456"
                              << "+1 264";
        QTest::newRow("seven") << "Anguilla\t+358 18"
                               << "+358 18";
        QTest::newRow("empty") << "Anguilla\t"
                               << "";
    }
    // Each row is a one-line list searched with the key "Anguilla\t".
    void theCodeIsAtMostSevenCharactersTrimmed() {
        QFETCH(QString, line);
        QFETCH(QString, code);
        QCOMPARE(FindDialCode({line}, "Anguilla\t"), std::optional<QString>(code));
    }

    // Lines without a tab are skipped, here the comment and the empty line. The country is the
    // text before the first tab and the code is everything after it, so "a\tb\tc" gives the code
    // "b\tc". Unlike FindDialCode, the code is cut to seven characters but not trimmed: "+1 264
    // 9999" becomes "+1 264 " with its trailing blank.
    void rowsComeFromLinesWithATab() {
        const std::vector<DialCodeRow> rows =
            DialCodeRows({"# countries", "France\t+33", "", "Anguilla\t+1 264 9999", "a\tb\tc"});
        QCOMPARE(Countries(rows), QStringList({"France", "Anguilla", "a"}));
        QCOMPARE(Codes(rows), QStringList({"+33", "+1 264 ", "b\tc"}));
    }

    // Codes are ordered by their numbers, not as text. Sorted as text, "+998" would fall below
    // "+33", and "none" would rank above every "+" code. Here "+1 264" comes between "+1" and
    // "+20", and "none", which has no number, ends up lowest in both directions.
    void codesSortByTheirNumbers() {
        std::vector<DialCodeRow> rows{
            {"France", "+33"},      {"USA", "+1"},    {"Egypt", "+20"},   {"Anguilla", "+1 264"},
            {"Uzbekistan", "+998"}, {"Canada", "+1"}, {"Nowhere", "none"}};
        // true sorts descending here, and false sorts ascending below.
        SortDialCodeRows(rows, DialCodeColumn::Code, true);
        QCOMPARE(Codes(rows), QStringList({"+998", "+33", "+20", "+1 264", "+1", "+1", "none"}));
        // USA came before Canada in the input and is still at index 4, just above Canada, so the
        // sort keeps equal rows in their order.
        QCOMPARE(Countries(rows)[4], QString("USA")); // equal codes keep their order
        SortDialCodeRows(rows, DialCodeColumn::Code, false);
        QCOMPARE(Codes(rows), QStringList({"none", "+1", "+1", "+1 264", "+20", "+33", "+998"}));
    }

    // Countries compare by character code, with no case folding. "BVI" comes before "Bahamas"
    // because 'V' is below 'a', and every capital comes before every small letter.
    void countriesSortByCharacterCodes() {
        std::vector<DialCodeRow> rows{{"b", "+1"}, {"BVI", "+1"}, {"Bahamas", "+1"}, {"a", "+1"}};
        SortDialCodeRows(rows, DialCodeColumn::Country, false);
        QCOMPARE(Countries(rows), QStringList({"BVI", "Bahamas", "a", "b"}));
        SortDialCodeRows(rows, DialCodeColumn::Country, true);
        QCOMPARE(Countries(rows), QStringList({"b", "a", "Bahamas", "BVI"}));
    }

    // Every shipped line must have exactly one tab and a code that starts with '+' and fits in
    // kDialCodeLength. No country may appear twice, because FindDialCode returns the first match
    // and a second line for the same country could never be found.
    void theShippedListIsWellFormed() {
        const QStringList lines = LoadDialCodeLines(ShippedFile("dialcodes.dat"));
        QVERIFY(lines.size() > 200);
        QSet<QString> seen;
        for (const QString& line : lines) {
            const QStringList fields = line.split(u'\t');
            QVERIFY2(fields.size() == 2, qPrintable(line));
            QVERIFY2(fields[1].size() <= kDialCodeLength && fields[1].startsWith(u'+'),
                     qPrintable(line));
            QVERIFY2(!seen.contains(fields[0]), qPrintable(fields[0]));
            seen.insert(fields[0]);
        }
    }

    // The error and size checks make sure the loop actually runs over a real city list. Only names
    // of the form "City, Country" with exactly one comma are checked. State and province names
    // must have no line of their own, so they fall back to +1. Georgia is excluded from that rule
    // because it is also a country, so it goes on to the check that its line exists.
    void everyCountryOfTheShippedCitiesIsFound() {
        const QStringList lines = LoadDialCodeLines(ShippedFile("dialcodes.dat"));
        const CityLoadResult loaded = LoadCityData(ShippedFile("citydata.dat"));
        QVERIFY(loaded.error.isEmpty());
        QVERIFY(loaded.cities.size() > 1000);
        for (const TCityItem& city : loaded.cities) {
            const QStringList parts = city.name.split(u',');
            if (parts.size() != 2)
                continue;
            const QString country = parts[1].trimmed();
            if (kNorthAmericanRegions.contains(country) && country != "Georgia") {
                QVERIFY2(!FindDialCode(lines, country + u'\t'), qPrintable(city.name));
                continue;
            }
            QVERIFY2(FindDialCode(lines, country + u'\t'), qPrintable(city.name));
        }
    }

    // The list names countries as ISO 3166 does today; a city saved with the former name
    // still finds the code through the current one.
    void theShippedListUsesTodaysNames_data() {
        // Each row gives a former name, the name the list uses now, and the code both must reach.
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("code");
        QTest::newRow("Swaziland") << "Swaziland"
                                   << "Eswatini"
                                   << "+268";
        QTest::newRow("Macedonia") << "Macedonia"
                                   << "North Macedonia"
                                   << "+389";
        QTest::newRow("Czech Republic") << "Czech Republic"
                                        << "Czechia"
                                        << "+420";
        QTest::newRow("Turkey") << "Turkey"
                                << "Türkiye"
                                << "+90";
        QTest::newRow("Cape Verde") << "Cape Verde"
                                    << "Cabo Verde"
                                    << "+238";
        QTest::newRow("Bosnia-Herzegovina") << "Bosnia-Herzegovina"
                                            << "Bosnia and Herzegovina"
                                            << "+387";
        QTest::newRow("Macau") << "Macau"
                               << "Macao"
                               << "+853";
        QTest::newRow("UAE") << "UAE"
                             << "United Arab Emirates"
                             << "+971";
        QTest::newRow("BVI") << "BVI"
                             << "Virgin Islands (British)"
                             << "+1 284";
        // The former name is recognised in any case and still maps to the current spelling.
        QTest::newRow("any case") << "sWAZILAND"
                                  << "Eswatini"
                                  << "+268";
    }
    // The list holds only the current name, in any case. CurrentCountryName maps the former name
    // to it, and FindDialCode finds the same code by either key, so a lookup by the former name
    // goes through the rename.
    void theShippedListUsesTodaysNames() {
        QFETCH(QString, former);
        QFETCH(QString, current);
        QFETCH(QString, code);
        const QStringList lines = LoadDialCodeLines(ShippedFile("dialcodes.dat"));
        const QStringList countries = Countries(DialCodeRows(lines));
        QVERIFY(countries.contains(current));
        QVERIFY(!countries.contains(former, Qt::CaseInsensitive));
        QCOMPARE(CurrentCountryName(former), current);
        QCOMPARE(FindDialCode(lines, current + u'\t'), std::optional<QString>(code));
        QCOMPARE(FindDialCode(lines, former + u'\t'), std::optional<QString>(code));
    }

    // CurrentCountryName returns an empty string for names that were never renamed. A part of a
    // former name, such as "Swazi", is not renamed and matches nothing. A list that still uses the
    // old name still matches it directly.
    void namesThatStayedNeedNoRename() {
        QCOMPARE(CurrentCountryName("Côte d'Ivoire"), QString());
        QCOMPARE(CurrentCountryName("France"), QString());
        QCOMPARE(FindDialCode({"Eswatini\t+268"}, "Swazi\t"), std::nullopt);
        // A list that still has the old name finds it as before.
        QCOMPARE(FindDialCode({"Turkey\t+90"}, "Turkey\t"), std::optional<QString>("+90"));
    }

    // An empty filter or one of blanks only matches every row. Case and accents are ignored on
    // both sides, so a decomposed "o" plus combining circumflex matches the precomposed "ô". The
    // filter also matches any part of the code, as "22" in "+225" shows.
    void theFilterIgnoresCaseAndAccents_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks only") << "  " << true;
        QTest::newRow("exact") << "Côte d'Ivoire" << true;
        QTest::newRow("no accent typed") << "cote" << true;
        QTest::newRow("upper case") << "IVOIRE" << true;
        QTest::newRow("accented upper case") << "CÔTE" << true;
        QTest::newRow("decomposed input") << QString::fromUtf8("co\xCC\x82te") << true;
        QTest::newRow("by code") << "+225" << true;
        QTest::newRow("part of the code") << "22" << true;
        QTest::newRow("other country") << "France" << false;
        QTest::newRow("other code") << "+33" << false;
    }
    // Every row is checked against the same entry, Côte d'Ivoire with +225.
    void theFilterIgnoresCaseAndAccents() {
        QFETCH(QString, filter);
        QFETCH(bool, matches);
        QCOMPARE(DialCodeRowMatches({"Côte d'Ivoire", "+225"}, filter), matches);
    }

    // Accents are dropped from the row's name, so plain letters find it, and an accented filter
    // such as "réu" still matches too.
    void theFilterFindsAccentedNamesTypedPlainly() {
        QVERIFY(DialCodeRowMatches({"Türkiye", "+90"}, "turkiye"));
        QVERIFY(DialCodeRowMatches({"Åland Islands", "+358"}, "aland"));
        QVERIFY(DialCodeRowMatches({"Curaçao", "+599"}, "CURACAO"));
        QVERIFY(DialCodeRowMatches({"Réunion", "+262"}, "réu"));
    }

    // England, Scotland, Wales and Northern Ireland each have their own line with +44. The last
    // three checks confirm the shipped list also has ordinary entries.
    void theNationsOfTheUnitedKingdomHaveItsCode() {
        const QStringList lines = LoadDialCodeLines(ShippedFile("dialcodes.dat"));
        for (const char* nation : {"England", "Scotland", "Wales", "Northern Ireland"})
            QCOMPARE(FindDialCode(lines, QLatin1String(nation) + u'\t'),
                     std::optional<QString>("+44"));
        QCOMPARE(FindDialCode(lines, "France\t"), std::optional<QString>("+33"));
        QCOMPARE(FindDialCode(lines, "India\t"), std::optional<QString>("+91"));
        QCOMPARE(FindDialCode(lines, "Japan\t"), std::optional<QString>("+81"));
    }
};

QTEST_GUILESS_MAIN(TestDialCodeFile)
#include "test_dialcodefile.moc"
