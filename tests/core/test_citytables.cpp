// The program's one copy of the cities: what it reads, what it rebuilds from the chosen
// names, and what it keeps when the file goes bad.
#include "citytables.h"
#include "dateformat.h"
#include "datetime.h"
#include "localtime.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString CityXml(const QString& name, const QString& offset, const QString& zone = {}) {
    return QString("<city><name>%1</name><offset>%2</offset><lon>0</lon><lat>0</lat><dst>0</dst>"
                   "<weekno>0</weekno><dow>0</dow><month>0</month><weekno1>0</weekno1>"
                   "<dow1>0</dow1><month1>0</month1>%3</city>")
        .arg(name, offset, zone.isEmpty() ? QString() : "<zone>" + zone + "</zone>");
}

QStringList Names(std::span<const TCities> table) {
    QStringList names;
    for (const TCities& city : table) {
        if (!city.name.isEmpty())
            names << city.name;
    }
    return names;
}

QStringList Names(const std::vector<TCityItem>& cities) {
    QStringList names;
    for (const TCityItem& city : cities)
        names << city.name;
    return names;
}

} // namespace

class TestCityTables : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    QString Path() const { return dir_->filePath("citydata.dat"); }

    void WriteBytes(const QByteArray& bytes) {
        QFile file(Path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void WriteCities(const QString& cities) {
        WriteBytes(("<?xml version=\"1.0\"?><citydata>" + cities + "</citydata>").toUtf8());
    }

private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    // The map's and the balloon's cities are chosen by name before the city exists; a
    // reload that brings it puts it on both at once, in the order chosen.
    void aReloadRebuildsTheChosenTablesAndTellsItsReaders() {
        WriteCities(CityXml("Paris, France", "+1"));
        CityTables tables;
        QVERIFY(tables.Load(Path()).isEmpty());
        tables.ChooseMapCities({"Lima", "Paris"});
        tables.ChooseBalloonCities({"Lima"});
        QCOMPARE(Names(tables.MapCities()), QStringList{"Paris"});
        QCOMPARE(Names(tables.BalloonCities()), QStringList{});

        QSignalSpy changed(&tables, &CityTables::changed);
        WriteCities(CityXml("Paris, France", "+1") + CityXml("Lima, Peru", "-5"));
        QCOMPARE(tables.ReloadIfFrom(Path()), QString());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Names(tables.Cities()), (QStringList{"Paris, France", "Lima, Peru"}));
        QCOMPARE(Names(tables.MapCities()), (QStringList{"Lima", "Paris"}));
        QCOMPARE(Names(tables.BalloonCities()), QStringList{"Lima"});
    }

    // A city deleted in the file leaves the map: the table is filled without gaps.
    void aDeletedCityLeavesTheMap() {
        WriteCities(CityXml("Paris, France", "+1") + CityXml("Lima, Peru", "-5") +
                    CityXml("Oslo, Norway", "+1"));
        CityTables tables;
        QVERIFY(tables.Load(Path()).isEmpty());
        tables.ChooseMapCities({"Paris", "Lima", "Oslo"});
        WriteCities(CityXml("Paris, France", "+1") + CityXml("Oslo, Norway", "+1"));
        QCOMPARE(tables.Reload(), QString());
        QCOMPARE(Names(tables.MapCities()), (QStringList{"Paris", "Oslo"}));
    }

    // The city's time is computed from what the tables hold now: a city given a zone is
    // on that zone's summer time. New York is four hours behind UTC in July.
    void anEditedZoneReachesTheCityTime() {
        WriteCities(CityXml("Gotham, New York", "-7"));
        CityTables tables;
        QVERIFY(tables.Load(Path()).isEmpty());
        const TDateTime utc = EncodeDate(2024, 7, 1) + 0.5;
        QCOMPARE(FormatDateTime("hh:nn", CityTimeAtUtc(tables.Cities().at(0), utc)),
                 QString("05:00"));
        WriteCities(CityXml("Gotham, New York", "-5", "America/New_York"));
        QCOMPARE(tables.Reload(), QString());
        QCOMPARE(FormatDateTime("hh:nn", CityTimeAtUtc(tables.Cities().at(0), utc)),
                 QString("08:00"));
    }

    void aBadOrMissingFileKeepsEveryCity_data() {
        QTest::addColumn<QByteArray>("content"); // empty: the file is removed
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not XML") << QByteArray("this is no city file");
        QTest::newRow("cut short") << QByteArray("<?xml version=\"1.0\"?><citydata><city><name>L");
    }
    // A map that lost its cities for a file that is briefly bad would be a loss the user
    // did not ask for: the tables stay as they were, and the message names the file.
    void aBadOrMissingFileKeepsEveryCity() {
        QFETCH(QByteArray, content);
        WriteCities(CityXml("Paris, France", "+1") + CityXml("Lima, Peru", "-5"));
        CityTables tables;
        QVERIFY(tables.Load(Path()).isEmpty());
        tables.ChooseMapCities({"Paris", "Lima"});
        QSignalSpy changed(&tables, &CityTables::changed);
        if (content.isEmpty())
            QVERIFY(QFile::remove(Path()));
        else
            WriteBytes(content);

        const QString problem = tables.Reload();
        QVERIFY(!problem.isEmpty());
        QVERIFY2(problem.contains("citydata.dat"), qPrintable(problem));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Names(tables.Cities()), (QStringList{"Paris, France", "Lima, Peru"}));
        QCOMPARE(Names(tables.MapCities()), (QStringList{"Paris", "Lima"}));

        WriteCities(CityXml("Lima, Peru", "-5")); // mended: read again
        QCOMPARE(tables.Reload(), QString());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Names(tables.MapCities()), QStringList{"Lima"});
    }

    // Another city file saved (a copy the manager edited elsewhere) is not the program's.
    void aDifferentFileIsNotReadAgain() {
        WriteCities(CityXml("Paris, France", "+1"));
        CityTables tables;
        QVERIFY(tables.Load(Path()).isEmpty());
        QSignalSpy changed(&tables, &CityTables::changed);
        QCOMPARE(tables.ReloadIfFrom(dir_->filePath("other.dat")), QString());
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCityTables)
#include "test_citytables.moc"
