/*
 * Tests the city file layer: LoadCityData, which turns a city XML file into TCityItem values,
 * CityDocument, which edits and saves the file's texts, and FillDisplayTable, which turns chosen
 * names into display rows. Most tests write a fixture into the shared temporary folder with Write
 * or WriteCities, then load it. They either read it with LoadCityData, which by default negates
 * longitudes to west positive and with LongitudeSign::AsStored keeps them, or load it into a
 * CityDocument, edit it, save it and read it back. Helpers build city elements from raw strings,
 * so damaged or odd values can be placed in any field. Process-wide state changed by a test, such
 * as the numeric locale and the problem reporter, is put back before the comparisons run.
 */
#include "citydata.h"
#include "citydocument.h"
#include "datafile.h"
#include "folders.h"
#include "problems.h"
#include "refusedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

namespace {

// Wraps inside in depth levels of <x>, growing by seven bytes a level: Nested(2, "t") gives
// "<x><x>t</x></x>".
QByteArray Nested(int depth, const QByteArray& inside = {}) {
    return QByteArray("<x>").repeated(depth) + inside + QByteArray("</x>").repeated(depth);
}

// The rule string must split into seven parts, taken in order as dst, weekno, dow, month, weekno1,
// dow1 and month1. The first arg call fills %1 to %9 and the second fills the remaining %10 and
// %11.
QString CityXml(const QString& name, const QString& offset = "0", const QString& lon = "0",
                const QString& lat = "0", const QString& rule = "0,0,0,0,0,0,0") {
    const QStringList r = rule.split(',');
    return QString("<city><name>%1</name><offset>%2</offset><lon>%3</lon><lat>%4</lat>"
                   "<dst>%5</dst><weekno>%6</weekno><dow>%7</dow><month>%8</month>"
                   "<weekno1>%9</weekno1><dow1>%10</dow1><month1>%11</month1></city>")
        .arg(name, offset, lon, lat, r[0], r[1], r[2], r[3], r[4])
        .arg(r[5], r[6]);
}

// The eleven texts in field order: name, offset, a stored longitude of 2 and a latitude of 48 in
// whole degrees, then the rule 1,5,7,3,5,7,10. The reader therefore sees longitude -2, and month1
// reads back as 10.
CityDocument::Values Values(const QString& name, const QString& offset = "+1") {
    return {name, offset, "2", "48", "1", "5", "7", "3", "5", "7", "10"};
}

// An empty latitude or longitude here means no decimal element is saved, so the city falls back to
// the 48 and 2 of Values.
CityDocument::Values Positioned(const QString& name, const QString& latitude,
                                const QString& longitude, const QString& zone = {}) {
    CityDocument::Values values = Values(name);
    values[std::size_t(CityDocument::Field::Zone)] = zone;
    values[std::size_t(CityDocument::Field::Latitude)] = latitude;
    values[std::size_t(CityDocument::Field::Longitude)] = longitude;
    return values;
}

// A city of CityXml with `extra` children after the others, where newer writers put the
// decimal position.
QString CityXmlWith(const QString& extra, const QString& lon, const QString& lat) {
    // Inserts extra just before the closing tag, after every child CityXml writes.
    return CityXml("C", "0", lon, lat).replace("</city>", extra + "</city>");
}

} // namespace

// All tests share one temporary folder. Fixtures written under the default file name replace one
// another, because WriteOnly truncates an existing file.
class TestCityData : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Write(const QByteArray& content, const QString& file = "citydata.dat") {
        const QString path = dir_.filePath(file);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        out.write(content);
        return path;
    }
    QString WriteCities(const QString& cities, const QString& root = "citydata") {
        // Wraps the cities in an XML declaration and a root element whose name the caller picks.
        return Write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1>%2</%1>")
                         .arg(root, cities)
                         .toUtf8());
    }

private slots:
    void readsCitiesInFileOrderWhateverTheRoot_data() {
        QTest::addColumn<QString>("root");
        QTest::newRow("citydata") << "citydata";
        QTest::newRow("renamed root") << "anything";
    }
    void readsCitiesInFileOrderWhateverTheRoot() {
        QFETCH(QString, root);
        // The duplicate "B, X" and the comment between the cities check that nothing is merged or
        // skipped: three cities come back in file order.
        const QString path = WriteCities(
            CityXml("B, X") + CityXml("A, Y") + "<!-- note -->" + CityXml("B, X"), root);
        const CityLoadResult result = LoadCityData(path);
        QVERIFY(result.error.isEmpty());
        QCOMPARE(result.cities.size(), std::size_t(3));
        QCOMPARE(result.cities[0].name, QString("B, X"));
        QCOMPARE(result.cities[1].name, QString("A, Y"));
        QCOMPARE(result.cities[2].name, QString("B, X"));
    }

    // Offsets are stored as a fraction of a day, hours / 24. Any text that is not one dot-decimal
    // number, with blanks allowed only around it, reads as 0 rather than failing the city.
    void offsets_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("hours");
        QTest::newRow("+5.75") << "+5.75" << 5.75;
        QTest::newRow("-3.5") << "-3.5" << -3.5;
        QTest::newRow("5.5") << "5.5" << 5.5;
        QTest::newRow("0") << "0" << 0.0;
        QTest::newRow("blanks around") << " -5 " << -5.0;
        QTest::newRow("comma is no separator") << "5,5" << 0.0;
        QTest::newRow("not a number") << "five" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
        QTest::newRow("trailing junk") << "5.5h" << 0.0;
    }
    void offsets() {
        QFETCH(QString, text);
        QFETCH(double, hours);
        const CityLoadResult result = LoadCityData(WriteCities(CityXml("C", text)));
        QCOMPARE(result.cities.size(), std::size_t(1));
        QCOMPARE(result.cities[0].tzd, hours / 24.0);
    }

    // A user whose locale writes 5,5 still reads the file's 5.5.
    void offsetIgnoresCommaLocale() {
        // The name returned by setlocale may be overwritten by the next call, so it is copied
        // before switching.
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        const QByteArray saved = old ? QByteArray(old) : QByteArray("C");
        // When the German C locale is not installed, the Qt default locale is switched instead, so
        // at least one layer still writes decimals with a comma.
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QLocale::setDefault(QLocale(QLocale::German));
        const CityLoadResult result = LoadCityData(WriteCities(CityXml("C", "5.5")));
        // Both locales are restored before QCOMPARE, because a failed comparison returns at once
        // and would leave them changed for later tests.
        std::setlocale(LC_NUMERIC, saved.constData());
        QLocale::setDefault(QLocale::c());
        QCOMPARE(result.cities[0].tzd, 5.5 / 24.0);
    }

    // Both readers round to whole degrees, and the reader's longitude is the stored one negated.
    // For example, -73.5 rounds to -74, which the reader reports as 74, and 40.7 rounds to 41.
    void coordinates_data() {
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<int>("readerLon");
        QTest::addColumn<int>("managerLon");
        QTest::addColumn<int>("readLat");
        QTest::newRow("New York") << "-74"
                                  << "41" << 74 << -74 << 41;
        QTest::newRow("fractions round to whole degrees") << "-73.5"
                                                          << "40.7" << 74 << -74 << 41;
        // Halves round to the even neighbour: 2.5 becomes 2, giving the reader -2, and -0.5
        // becomes 0.
        QTest::newRow("ties to even") << "2.5"
                                      << "-0.5" << -2 << 2 << 0;
        QTest::newRow("not numbers") << "x"
                                     << "" << 0 << 0 << 0;
    }
    void coordinates() {
        QFETCH(QString, lon);
        QFETCH(QString, lat);
        QFETCH(int, readerLon);
        QFETCH(int, managerLon);
        QFETCH(int, readLat);
        const QString path = WriteCities(CityXml("C", "0", lon, lat));
        const TCityItem reader = LoadCityData(path).cities.at(0);
        const TCityItem manager = LoadCityData(path, LongitudeSign::AsStored).cities.at(0);
        QCOMPARE(reader.lon, double(readerLon));
        QCOMPARE(manager.lon, double(managerLon));
        QCOMPARE(reader.lat, double(readLat));
        QCOMPARE(manager.lat, double(readLat));
    }

    // The decimal position wins where it is a number; anything else leaves the whole
    // degrees, which every writer puts beside it, so a damaged value loses no city.
    void decimalPositions_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<double>("managerLon");
        QTest::addColumn<double>("readLat");
        const QString both = "<latitude>%1</latitude><longitude>%2</longitude>";
        QTest::newRow("west and north") << both.arg("51.5074", "-0.1278") << "0"
                                        << "52" << -0.1278 << 51.5074;
        QTest::newRow("east and south") << both.arg("-33.8688", "151.2093") << "151"
                                        << "-34" << 151.2093 << -33.8688;
        QTest::newRow("signs and blanks") << both.arg(" +64.15 ", "-21.95") << "-22"
                                          << "64" << -21.95 << 64.15;
        QTest::newRow("no decimals") << ""
                                     << "-74"
                                     << "41" << -74.0 << 41.0;
        QTest::newRow("only a latitude") << "<latitude>40.71</latitude>"
                                         << "-74"
                                         << "41" << -74.0 << 40.71;
        QTest::newRow("empty") << both.arg("", " ") << "-74"
                               << "41" << -74.0 << 41.0;
        QTest::newRow("not numbers") << both.arg("north", "5,5") << "-74"
                                     << "41" << -74.0 << 41.0;
        QTest::newRow("not finite") << both.arg("nan", "inf") << "-74"
                                    << "41" << -74.0 << 41.0;
        QTest::newRow("beyond a double") << both.arg("1e999", "-1e999") << "-74"
                                         << "41" << -74.0 << 41.0;
        QTest::newRow("trailing junk") << both.arg("40.7N", "74.0W") << "-74"
                                       << "41" << -74.0 << 41.0;
        // Only the later pair counts, and field by field: its latitude 3.5 is used, while its
        // unreadable longitude "x" falls back to the whole -74 rather than the earlier pair's 2.5.
        QTest::newRow("the later of two") << both.arg("1.5", "2.5") + both.arg("3.5", "x") << "-74"
                                          << "41" << -74.0 << 3.5;
    }
    void decimalPositions() {
        QFETCH(QString, extra);
        QFETCH(QString, lon);
        QFETCH(QString, lat);
        QFETCH(double, managerLon);
        QFETCH(double, readLat);
        const QString path = WriteCities(CityXmlWith(extra, lon, lat));
        const TCityItem reader = LoadCityData(path).cities.at(0);
        const TCityItem manager = LoadCityData(path, LongitudeSign::AsStored).cities.at(0);
        // The reader's longitude is always the manager's negated, whichever source gave it.
        QCOMPARE(reader.lon, -managerLon); // the readers' longitude is west positive
        QCOMPARE(manager.lon, managerLon);
        QCOMPARE(reader.lat, readLat);
        QCOMPARE(manager.lat, readLat);
    }

    // The range is checked on the position used: decimals past a pole or the date line
    // leave the city out however its whole degrees read, and decimals within the range
    // keep it.
    void decimalPositionsOutOfRange_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("problem");
        const QString both = "<latitude>%1</latitude><longitude>%2</longitude>";
        // The bounds are inclusive: exactly 90 is kept, and 90.5 or -180.01 leave the city out.
        QTest::newRow("latitude 90") << both.arg("90", "0") << "90"
                                     << "";
        QTest::newRow("latitude 90.5") << both.arg("90.5", "0") << "90"
                                       << "latitude 90.5";
        QTest::newRow("longitude -180.01") << both.arg("0", "-180.01") << "0"
                                           << "longitude -180.01";
        // Whole degrees of 91 would be out of range, but the decimals 89.9 are what gets checked,
        // so the city stays.
        QTest::newRow("whole degrees past, decimals within") << both.arg("89.9", "0") << "91"
                                                             << "";
    }
    void decimalPositionsOutOfRange() {
        QFETCH(QString, extra);
        QFETCH(QString, lat);
        QFETCH(QString, problem);
        QStringList skipped;
        CityDocument doc;
        // Loading succeeds even for an out-of-range city; only Cities leaves it out, adding "name
        // (problem)" to skipped.
        QCOMPARE(doc.Load(WriteCities(CityXmlWith(extra, "0", lat))),
                 CityDocument::LoadStatus::Loaded);
        const std::vector<TCityItem> cities = doc.Cities(LongitudeSign::AsStored, &skipped);
        QCOMPARE(cities.size(), std::size_t(problem.isEmpty() ? 1 : 0));
        QCOMPARE(skipped, problem.isEmpty() ? QStringList() : QStringList{"C (" + problem + ")"});
    }

    // The decimals are written after the zone, read back as written, and an empty one
    // is no element at all: the city then reads its whole degrees.
    void decimalPositionsSaveAndLoad() {
        const QString path = dir_.filePath("positions.dat");
        CityDocument doc;
        doc.Append(Positioned("London, England", "51.5074", "-0.1278", "Europe/London"));
        doc.Append(Positioned("Old, A", "", ""));
        QCOMPARE(doc.Save(path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The XML declaration comes before the zone, so a found zone has an offset above 0, and
        // the order zone, latitude, longitude is checked by byte position.
        const qsizetype zone = text.indexOf("<zone>Europe/London</zone>");
        const qsizetype latitude = text.indexOf("<latitude>51.5074</latitude>");
        const qsizetype longitude = text.indexOf("<longitude>-0.1278</longitude>");
        QVERIFY(zone > 0 && latitude > zone && longitude > latitude);
        // A single latitude shows that "Old, A", whose decimals are empty, got no empty element.
        QCOMPARE(text.count("<latitude>"), 1);

        const std::vector<TCityItem> cities = LoadCityData(path).cities;
        QCOMPARE(cities.at(0).lat, 51.5074);
        // The stored -0.1278 is read back as 0.1278, because the reader's longitude is west
        // positive.
        QCOMPARE(cities.at(0).lon, 0.1278);
        QCOMPARE(cities.at(1).lat, 48.0);
        QCOMPARE(cities.at(1).lon, -2.0);
        CityDocument reread;
        QCOMPARE(reread.Load(path), CityDocument::LoadStatus::Loaded);
        QCOMPARE(reread.CityTexts(), doc.CityTexts());

        // Emptied, the decimals go, as an emptied zone does.
        QVERIFY(reread.UpdateFirst("London, England", Positioned("London, England", "", "")));
        QCOMPARE(reread.Save(path), QString());
        QCOMPARE(LoadCityData(path).cities.at(0).lat, 48.0);
        QFile emptied(path);
        QVERIFY(emptied.open(QIODevice::ReadOnly));
        QVERIFY(!emptied.readAll().contains("<latitude>"));
    }

    // Rule fields accept only whole numbers with an optional sign: "2.0" and "x" read as 0, and
    // "+7" reads as 7.
    void wholeNumbersOnlyForRuleFields() {
        const CityLoadResult result =
            LoadCityData(WriteCities(CityXml("C", "0", "0", "0", "1,2.0,+7,3,1,7,x")));
        const TCityItem& c = result.cities.at(0);
        QCOMPARE(
            (DstRule{c.dst, c.weekno, c.dayofweek, c.month, c.weekno1, c.dayofweek1, c.month1}),
            (DstRule{1, 0, 7, 3, 1, 7, 0}));
    }

    // Unknown children are ignored, a missing child leaves 0, a repeated one wins last.
    void extraMissingAndRepeatedChildren() {
        const QString path = WriteCities(
            "<city><name>Oslo, Norway</name><offset>1</offset><population>7</population>"
            "<dst>1</dst><weekno>5</weekno><dow>7</dow><month>3</month><weekno1>5</weekno1>"
            "<dow1>7</dow1><lat>59</lat><lat>60</lat></city>");
        // The population element is ignored, month1 is missing and the second lat wins. A rule
        // whose month1 is 0 is incomplete, so July gets no shift.
        const TCityItem city = LoadCityData(path).cities.at(0);
        QCOMPARE(city.month1, 0);
        QCOMPARE(city.lat, 60.0);
        const double july = EncodeDate(2024, 7, 1);
        QCOMPARE(ApplyDaylightSaving(city, july), july); // incomplete rule: no shift
    }

    // A missing file is not an error: no cities and an empty message, unlike an empty or broken
    // file.
    void missingFileGivesNothingSilently() {
        const CityLoadResult result = LoadCityData(dir_.filePath("none.dat"));
        QVERIFY(result.cities.empty());
        QVERIFY(result.error.isEmpty());
    }

    void malformedFileGivesReaderMessage_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("mismatched tags") << QByteArray("<c><city><name>A</nme></city></c>");
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("not xml") << QByteArray("just text");
    }
    void malformedFileGivesReaderMessage() {
        QFETCH(QByteArray, content);
        const CityLoadResult result = LoadCityData(Write(content, "bad.dat"));
        QVERIFY(result.cities.empty());
        // The message names the file, so the user can tell which file is damaged.
        QVERIFY(result.error.contains("bad.dat"));
    }

    void aTextSplitByMarkupReadsWholeAndSavesAsRead_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("processing instruction") << "Abidjan, <?x y?>C\u00f4te d'Ivoire";
        QTest::newRow("comment") << "Abidjan, <!-- old -->C\u00f4te d'Ivoire";
        QTest::newRow("character data") << "Abidjan, <![CDATA[C\u00f4te]]> d'Ivoire";
    }
    // The reader and the document both join the text pieces around the markup into one name.
    // Saving writes back what was read, so a reload compares equal.
    void aTextSplitByMarkupReadsWholeAndSavesAsRead() {
        QFETCH(QString, name);
        const QString whole = u"Abidjan, C\u00f4te d'Ivoire"_qs;
        const QString path = WriteCities(CityXml(name));
        QCOMPARE(LoadCityData(path).cities.at(0).name, whole);

        CityDocument document;
        QCOMPARE(document.Load(path), CityDocument::LoadStatus::Loaded);
        QCOMPARE(document.CityTexts().at(0)[0], whole);
        QVERIFY(document.Save(path).isEmpty());
        CityDocument reread;
        QCOMPARE(reread.Load(path), CityDocument::LoadStatus::Loaded);
        QCOMPARE(reread.CityTexts(), document.CityTexts());

        // An edited name replaces every piece of the old one.
        QVERIFY(reread.UpdateFirst(whole, Values(u"Yamoussoukro, C\u00f4te d'Ivoire"_qs)));
        QVERIFY(reread.Save(path).isEmpty());
        QCOMPARE(LoadCityData(path).cities.at(0).name, u"Yamoussoukro, C\u00f4te d'Ivoire"_qs);
    }

    void byteOrderMarkAndUtf8Names() {
        // A byte order mark before the root, an arbitrary root name and a UTF-8 name in the file
        // all load without error.
        const QString path =
            Write("\xEF\xBB\xBF<c>" + CityXml("S\xC3\xA3o Paulo, Brazil", "-3").toUtf8() + "</c>");
        const CityLoadResult result = LoadCityData(path);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.cities.at(0).name, QString::fromUtf8("S\xC3\xA3o Paulo, Brazil"));
    }

    void userFileLivesInLocalDataFolder() {
        // CityDataFolder is built from XDG_DATA_HOME plus the program's folder name, with a
        // trailing slash.
        qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
        QCOMPARE(CityDataFolder(), dir_.path() + "/LumenoWorldClock/");
    }

    // A chosen name fills one row for each city whose name starts with it, in city order. "Paris,
    // France" matches both the -2 city and the one-hour "(old)" city, and an empty chosen name
    // adds no row. Each label keeps the chosen name only up to its comma.
    void fillDisplayTableMatchesEveryPrefix() {
        std::vector<TCityItem> cities(3);
        cities[0].name = "London, England";
        cities[0].lon = 0;
        cities[1].name = "Paris, France";
        cities[1].lon = -2;
        cities[2].name = "Paris, France (old)";
        cities[2].tzd = 1.0 / 24;
        TMapCityTable table;
        // Rows after the last match are cleared, so the fourth row comes back empty.
        FillDisplayTable({"Paris, France", "", "London, England"}, cities, table);
        QCOMPARE(table[0].name, QString("Paris"));
        QCOMPARE(table[0].lon, -2.0);
        QCOMPARE(table[1].name, QString("Paris"));
        QCOMPARE(table[1].tzd, 1.0 / 24);
        QCOMPARE(table[2].name, QString("London"));
        QVERIFY(table[3].name.isEmpty());
    }

    // A chosen name matches by prefix, case-sensitively; the label is the chosen name.
    void fillDisplayTableMatchesByPrefixCaseSensitively() {
        std::vector<TCityItem> cities(5);
        cities[0].name = "Nice, France";
        cities[1].name = "nice, France";
        cities[2].name = "Nicely, Texas";
        cities[2].tzd = -6.0 / 24;
        cities[3].name = "Nicosia, Cyprus";
        cities[4].name = "Tokyo";
        TBalloonCityTable table;
        FillDisplayTable({"Nice", "Tokyo", " Tokyo"}, cities, table);
        QCOMPARE(table[0].name, QString("Nice"));
        QCOMPARE(table[1].name, QString("Nice"));
        QCOMPARE(table[1].tzd, -6.0 / 24);
        QCOMPARE(table[2].name, QString("Tokyo"));
        QVERIFY(table[3].name.isEmpty());
    }

    void fillDisplayTableCapacity_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("capacity");
        QTest::newRow("70 into the map's 64") << 70 << 64;
        QTest::newRow("9 into the balloon's 8") << 9 << 8;
    }
    // There are more matches than rows, so filling stops at the table's end and the extras are
    // dropped. The stale first row is overwritten. Zero-padded names make the last row read "City
    // 063" for 64 rows.
    void fillDisplayTableCapacity() {
        QFETCH(int, chosen);
        QFETCH(int, capacity);
        std::vector<TCityItem> cities(static_cast<std::size_t>(chosen));
        QStringList names;
        for (int i = 0; i < chosen; ++i) {
            cities[static_cast<std::size_t>(i)].name =
                QString("City %1, Land").arg(i, 3, 10, QChar('0'));
            names << cities[static_cast<std::size_t>(i)].name;
        }
        std::vector<TCities> table(static_cast<std::size_t>(capacity));
        table[0].name = "stale";
        FillDisplayTable(names, cities, table);
        QCOMPARE(table.front().name, QString("City 000"));
        QCOMPARE(table.back().name, QString("City %1").arg(capacity - 1, 3, 10, QChar('0')));
    }

    // Append, update and remove touch only the first city of a name; the saved file
    // reads back the same, and it was replaced, not patched.
    void documentEditing() {
        const QString path =
            WriteCities(CityXml("Twin, A", "1") + CityXml("Twin, A", "2") + CityXml("Other, B"));
        CityDocument doc;
        QCOMPARE(doc.Load(path), CityDocument::LoadStatus::Loaded);
        QVERIFY(doc.UpdateFirst("Twin, A", Values("Twin, A", "+5.5")));
        QVERIFY(!doc.UpdateFirst("twin, a", Values("x")));
        doc.Append(Values("New & <Old>, C", "-3.5"));
        QVERIFY(doc.RemoveFirst("Other, B"));
        QVERIFY(!doc.RemoveFirst("Other, B"));
        // The out folder does not exist yet, so this also checks that Save creates it and leaves
        // only the final file there.
        const QString saved = dir_.filePath("out/citydata.dat");
        QCOMPARE(doc.Save(saved), QString());

        const std::vector<TCityItem> cities = LoadCityData(saved).cities;
        QCOMPARE(cities.size(), std::size_t(3));
        QCOMPARE(cities[0].tzd, 5.5 / 24);
        QCOMPARE(cities[0].month1, 10);
        QCOMPARE(cities[1].tzd, 2.0 / 24);
        QCOMPARE(cities[2].name, QString("New & <Old>, C"));
        QCOMPARE(cities[2].lon, -2.0);

        CityDocument reread;
        QCOMPARE(reread.Load(saved), CityDocument::LoadStatus::Loaded);
        QCOMPARE(reread.CityTexts()[2], Values("New & <Old>, C", "-3.5"));
        QVERIFY(QDir(dir_.filePath("out")).entryList(QDir::Files) ==
                QStringList{"citydata.dat"}); // no temporary left behind
    }

    // Updating a city that lacks a child creates it rather than failing.
    void updateCreatesMissingChildren() {
        CityDocument doc;
        // The bare city has only a name; UpdateFirst must add the other ten children.
        QCOMPARE(doc.Load(WriteCities("<city><name>Bare</name></city>")),
                 CityDocument::LoadStatus::Loaded);
        QVERIFY(doc.UpdateFirst("Bare", Values("Bare")));
        QCOMPARE(doc.CityTexts().at(0), Values("Bare"));
    }

    // The manager looks a city up by the name it lists; bytes that are not UTF-8 list as
    // replacement characters, and that city can still be changed and deleted.
    void aNameThatIsNotUtf8CanBeFoundAgain() {
        CityDocument doc;
        QCOMPARE(doc.Load(Write("<citydata><city><name>Bad\xff\xfe name</name></city>" +
                                CityXml("Kept").toUtf8() + "</citydata>")),
                 CityDocument::LoadStatus::Loaded);
        // The invalid bytes are listed as U+FFFD. Looking up that listed text must still find the
        // city, so the later remove leaves only "Kept".
        const QString listed = doc.CityTexts().at(0)[0];
        QVERIFY(listed.contains(QChar::ReplacementCharacter));
        QVERIFY(doc.UpdateFirst(listed, Values(listed, "+3")));
        QVERIFY(doc.RemoveFirst(listed));
        QCOMPARE(doc.CityTexts().size(), std::size_t(1));
    }

    // A city with a field twice: the map reads the later one, so the manager lists,
    // finds and changes that one, and dropping an emptied earlier one changes nothing.
    void aRepeatedFieldIsTheLaterOneEverywhere() {
        const QString path = WriteCities(
            "<city><name>Old</name><name>Twice, A</name><offset>+1</offset><month></month>"
            "<offset>+3</offset><month>4</month><dst>1</dst><dst></dst></city>" +
            CityXml("Gone, B"));
        CityDocument doc;
        QCOMPARE(doc.Load(path), CityDocument::LoadStatus::Loaded);
        // Every field uses its later copy: name "Twice, A", offset "+3" and month "4", even though
        // the earlier month is empty.
        QCOMPARE(doc.CityTexts().at(0)[0], QString("Twice, A"));
        QCOMPARE(doc.CityTexts().at(0)[1], QString("+3"));
        QCOMPARE(doc.CityTexts().at(0)[7], QString("4"));
        QVERIFY(doc.RemoveFirst("Gone, B"));
        doc.DropEmptyElements();
        // If the empty later dst were dropped, the earlier "1" would become the later one and show
        // up here.
        QCOMPARE(doc.CityTexts().at(0)[4], QString()); // the emptied later <dst> stays
        QVERIFY(doc.UpdateFirst("Twice, A", Values("Twice, A", "+5")));
        QCOMPARE(doc.Save(path), QString());
        const std::vector<TCityItem> cities = LoadCityData(path).cities;
        QCOMPARE(cities.size(), std::size_t(1));
        QCOMPARE(cities[0].name, QString("Twice, A"));
        QCOMPARE(cities[0].tzd, 5.0 / 24);
    }

    void dropEmptyElements() {
        CityDocument doc;
        QCOMPARE(doc.Load(WriteCities("<city/>" + CityXml("Kept") + "<city></city>")),
                 CityDocument::LoadStatus::Loaded);
        // Both the self-closing and the open-close empty city are removed.
        doc.DropEmptyElements();
        QCOMPARE(doc.CityTexts().size(), std::size_t(1));
        QCOMPARE(doc.Cities(LongitudeSign::AsStored).at(0).name, QString("Kept"));
    }

    // An offset past +-14 hours, a latitude past the poles or a longitude past the date
    // line is no place: the city is left out (and named once), the others are read.
    void outOfRangeValuesLeaveTheCityOut_data() {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<bool>("kept");
        // The limits are inclusive: +14 hours, latitude 90 and longitude -180 are kept, while
        // anything past them, however large, is dropped.
        QTest::newRow("+14 h") << "+14"
                               << "0"
                               << "0" << true;
        QTest::newRow("-12 h") << "-12"
                               << "0"
                               << "0" << true;
        QTest::newRow("14.5 h") << "14.5"
                                << "0"
                                << "0" << false;
        QTest::newRow("-14.25 h") << "-14.25"
                                  << "0"
                                  << "0" << false;
        QTest::newRow("1e15 h") << "1e15"
                                << "0"
                                << "0" << false;
        QTest::newRow("1e308 h") << "1e308"
                                 << "0"
                                 << "0" << false;
        QTest::newRow("-1e308 h") << "-1e308"
                                  << "0"
                                  << "0" << false;
        QTest::newRow("latitude 90") << "0"
                                     << "0"
                                     << "90" << true;
        QTest::newRow("latitude 91") << "0"
                                     << "0"
                                     << "91" << false;
        QTest::newRow("longitude -180") << "0"
                                        << "-180"
                                        << "0" << true;
        QTest::newRow("longitude 181") << "0"
                                       << "181"
                                       << "0" << false;
        QTest::newRow("longitude 2e9") << "0"
                                       << "2000000000"
                                       << "0" << false;
    }
    void outOfRangeValuesLeaveTheCityOut() {
        QFETCH(QString, offset);
        QFETCH(QString, lon);
        QFETCH(QString, lat);
        QFETCH(bool, kept);
        QStringList reported;
        // The reporter collects messages. It is reset before any comparison, because the lambda
        // holds a reference to a local that a returning QCOMPARE would leave dangling.
        SetProblemReporter([&reported](const QString& message) { reported << message; });
        const QString path =
            WriteCities(CityXml("Before, A", "1") + CityXml("Odd, B", offset, lon, lat) +
                            CityXml("After, C", "-1"),
                        "range.dat");
        const CityLoadResult first = LoadCityData(path);
        const CityLoadResult second = LoadCityData(path);
        SetProblemReporter({});
        QVERIFY(first.error.isEmpty());
        QCOMPARE(first.cities.size(), std::size_t(kept ? 3 : 2));
        QCOMPARE(first.cities.front().name, QString("Before, A"));
        QCOMPARE(first.cities.back().name, QString("After, C"));
        QCOMPARE(second.cities.size(), first.cities.size());
        // The file is loaded twice but reported only once.
        QCOMPARE(reported.size(), kept ? 0 : 1);
        if (!kept)
            QVERIFY(reported.first().contains("Odd, B"));
        // The manager keeps the texts as they are, so saving loses nothing.
        CityDocument doc;
        QCOMPARE(doc.Load(path), CityDocument::LoadStatus::Loaded);
        QCOMPARE(doc.CityTexts().size(), std::size_t(3));
        // CityDocument keeps the offset text as written, even when the reader rejects it.
        QCOMPARE(doc.CityTexts()[1][1], offset);
    }

    // A million nested elements in one city once overflowed the stack when the city was
    // deleted, and when empty elements were pruned.
    void deepNestingIsRemovedAndPrunedWithoutRecursion() {
        const int depth = 1'000'000;
        // The second unnamed city is a chain of empty elements half a million deep, which pruning
        // must remove whole: each inner element's removal leaves its parent empty.
        const QString path = Write("<citydata>" + CityXml("Kept, A").toUtf8() +
                                       "<city><name>Deep, B</name>" + Nested(depth, "<y/>") +
                                       "</city><city>" + Nested(depth / 2) + "</city></citydata>",
                                   "deep.dat");
        CityDocument doc;
        QCOMPARE(doc.Load(path), CityDocument::LoadStatus::Loaded);
        QVERIFY(doc.RemoveFirst("Deep, B"));
        doc.DropEmptyElements(); // the last city is a chain of empty elements
        QCOMPARE(doc.CityTexts().size(), std::size_t(1));
        const QString saved = dir_.filePath("deep-saved.dat");
        QCOMPARE(doc.Save(saved), QString());
        // Under 2000 bytes shows that both deep cities are gone and only "Kept, A" remains.
        QVERIFY(QFileInfo(saved).size() < 2000);
        QCOMPARE(LoadCityData(saved).cities.at(0).name, QString("Kept, A"));
    }

    // Indenting each level made 20,000 nested elements an 800 MB file.
    void deepNestingIsSavedNoLargerThanItWasRead() {
        const QByteArray deep = Nested(20'000, "text");
        const QString path = Write("<citydata>" + CityXml("Kept, A").toUtf8() +
                                       "<city><name>Deep, B</name>" + deep + "</city></citydata>",
                                   "deep20k.dat");
        CityDocument doc;
        QCOMPARE(doc.Load(path), CityDocument::LoadStatus::Loaded);
        doc.Append(Values("New, C"));
        const QString saved = dir_.filePath("deep20k-saved.dat");
        QCOMPARE(doc.Save(saved), QString());
        // A saved file no more than 1000 bytes larger than the original shows that nothing, such
        // as indentation, is added for each nesting level.
        QVERIFY(QFileInfo(saved).size() < QFileInfo(path).size() + 1000);
        CityDocument reread;
        QCOMPARE(reread.Load(saved), CityDocument::LoadStatus::Loaded);
        QCOMPARE(reread.CityTexts().size(), std::size_t(3));
        QCOMPARE(reread.CityTexts()[2], Values("New, C"));
    }

    // Pruning must not join two texts: "Paris<gone/>, France" read back as
    // "Paris, France" after the empty element went.
    void anEmptyElementBetweenTextsStays() {
        // The empty <gone/> and <z></z> separate texts. With them kept, the reader gives "Paris"
        // and an offset of 1, as before saving. Dropping them would join the texts into "Paris,
        // France" and 1.5.
        const QString path = WriteCities(
            "<city><name>Paris<gone/>, France</name><offset>1<z></z>.5</offset></city>" +
                CityXml("Other, B") + "<city/>",
            "merge.dat");
        CityDocument doc;
        QCOMPARE(doc.Load(path), CityDocument::LoadStatus::Loaded);
        QVERIFY(doc.RemoveFirst("Other, B"));
        doc.DropEmptyElements();
        const QString saved = dir_.filePath("merge-saved.dat");
        QCOMPARE(doc.Save(saved), QString());
        const std::vector<TCityItem> cities = LoadCityData(saved).cities;
        QCOMPARE(cities.size(), std::size_t(1));
        QCOMPARE(cities[0].name, QString("Paris"));
        QCOMPARE(cities[0].tzd, 1.0 / 24);
    }

    // A pipe would block the reader; a huge file is no city file.
    void aFileThatMustNotBeReadIsRefused_data() { AddRefusedFileRows(); }
    // AddRefusedFileRows supplies the kinds of file, and MakeRefusedFile builds each one at the
    // size limit the loader uses. Both readers must refuse the file, and the message must name it
    // with native separators.
    void aFileThatMustNotBeReadIsRefused() {
        QFETCH(QString, what);
        const QString path = dir_.filePath("refused-" + what + ".dat");
        QVERIFY(MakeRefusedFile(path, what, kDataFileLimit));
        const CityLoadResult result = LoadCityData(path);
        QVERIFY(result.cities.empty());
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
        CityDocument doc;
        QCOMPARE(doc.Load(path), CityDocument::LoadStatus::Failed);
    }

    void newDocumentStartsWithRoot() {
        CityDocument doc;
        // Clear leaves an empty document that still has a root. The first Append goes under it,
        // and the file starts with the declaration and <citydata>.
        doc.Clear();
        doc.Append(Values("First, Z"));
        const QString path = dir_.filePath("new.dat");
        QCOMPARE(doc.Save(path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(text.contains("<citydata>"));
        QCOMPARE(LoadCityData(path).cities.at(0).name, QString("First, Z"));
    }

    void saveReportsFailure() {
        CityDocument doc;
        doc.Append(Values("A"));
        // A plain file stands where a folder is needed, so the path below it cannot be created and
        // Save must return a message.
        const QString blocker = Write("x", "file");
        QVERIFY(!doc.Save(blocker + "/sub/citydata.dat").isEmpty());
    }
};

// Runs without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestCityData)
#include "test_citydata.moc"
