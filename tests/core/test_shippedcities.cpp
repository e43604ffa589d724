// Checks the city file that ships with the program against the time zone database it
// was generated from.
#include "citydata.h"
#include "fakeclock.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QTextStream>

namespace {

constexpr int kRuleYear = 2027;
const QString kCityFile = QStringLiteral(TEMPORA_SOURCE_DIR "/assets/citydata.dat");
const QString kSourceList = QStringLiteral(TEMPORA_SOURCE_DIR "/tools/citydata/cities.tsv");

// Full name -> IANA zone, from the generator's source list.
QHash<QString, QByteArray> ZonesByName() {
    QHash<QString, QByteArray> zones;
    QFile file(kSourceList);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return zones;
    QTextStream in(&file);
    const QStringList header = in.readLine().split('\t');
    const auto city = header.indexOf("city");
    const auto region = header.indexOf("region");
    const auto zone = header.indexOf("zone");
    while (!in.atEnd()) {
        const QStringList row = in.readLine().split('\t');
        if (row.size() == header.size())
            zones.insert(row[city] + ", " + row[region], row[zone].toUtf8());
    }
    return zones;
}

// The UTC offsets of one zone over a span, looked up hour by hour without asking the
// time zone database ten million times.
class ZoneOffsets {
public:
    ZoneOffsets(const QTimeZone& zone, const QDateTime& from, const QDateTime& to) {
        offsetBefore_ = zone.offsetFromUtc(from);
        for (const QTimeZone::OffsetData& t : zone.transitions(from, to))
            transitions_.push_back({t.atUtc.toMSecsSinceEpoch(), t.offsetFromUtc});
    }
    int OffsetAt(qint64 msecs) const {
        int offset = offsetBefore_;
        for (const auto& [at, after] : transitions_) {
            if (at > msecs)
                break;
            offset = after;
        }
        return offset;
    }
    // True when the offset changes within `window` of the moment: a DST change day.
    bool NearTransition(qint64 msecs, qint64 window) const {
        for (const auto& t : transitions_) {
            if (std::abs(t.first - msecs) <= window)
                return true;
        }
        return false;
    }

private:
    int offsetBefore_ = 0;
    std::vector<std::pair<qint64, int>> transitions_;
};

} // namespace

class TestShippedCities : public QObject {
    Q_OBJECT

    std::vector<TCityItem> cities_;

private slots:
    void initTestCase() {
        const CityLoadResult loaded = LoadCityData(kCityFile);
        QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
        cities_ = loaded.cities;
    }

    void sizeAndNames() {
        QVERIFY2(cities_.size() >= 1000, qPrintable(QString::number(cities_.size())));
        QSet<QString> seen;
        for (const TCityItem& city : cities_) {
            QVERIFY2(!seen.contains(city.name), qPrintable("duplicate " + city.name));
            seen.insert(city.name);
            QVERIFY2(city.name.size() <= kCityNameMaxLength, qPrintable(city.name));
            QVERIFY2(city.name.contains(", "), qPrintable(city.name));
        }
        for (const QString& name : DefaultDisplayCities())
            QVERIFY2(seen.contains(name), qPrintable("missing " + name));
    }

    void positionsAreOnTheGlobe() {
        for (const TCityItem& city : cities_) {
            QVERIFY2(city.lat >= -90 && city.lat <= 90, qPrintable(city.name));
            QVERIFY2(city.lon >= -180 && city.lon <= 180, qPrintable(city.name));
        }
    }

    // Every hour of the year whose rules the file holds (tools/citydata: the year after
    // the permanent changes of 2026), every city: our local time against the IANA zone's.
    void localTimeAgreesWithTimeZoneDatabase() {
        const QHash<QString, QByteArray> zones = ZonesByName();
        const QDateTime from(QDate(kRuleYear, 1, 1), QTime(0, 0), QTimeZone::utc());
        const QDateTime to(QDate(kRuleYear + 1, 1, 1), QTime(0, 0), QTimeZone::utc());
        const qint64 hour = 3'600'000;
        const qint64 changeDay = 26 * hour; // whole days are in force, in either direction
        FakeClock clock(0.0);               // the machine in UTC: its local time is UTC

        qint64 agree = 0, total = 0;
        QStringList outsideChangeDays;
        QHash<QByteArray, ZoneOffsets> cache;
        for (const TCityItem& city : cities_) {
            QVERIFY2(zones.contains(city.name), qPrintable("no zone for " + city.name));
            const QByteArray zoneId = zones.value(city.name);
            if (!cache.contains(zoneId))
                cache.insert(zoneId,
                             ZoneOffsets(QTimeZone(zoneId), from.addDays(-2), to.addDays(2)));
            const ZoneOffsets& zone = cache.find(zoneId).value();
            for (qint64 ms = from.toMSecsSinceEpoch(); ms < to.toMSecsSinceEpoch(); ms += hour) {
                const TDateTime utc =
                    static_cast<double>(ms) / static_cast<double>(kMSecsPerDay) + kUnixEpochDays;
                const TDateTime ours = CityLocalTime(city, utc);
                const TDateTime iana = utc + zone.OffsetAt(ms) / 86400.0;
                ++total;
                if (std::abs(ours - iana) < 1e-6)
                    ++agree;
                else if (!zone.NearTransition(ms, changeDay))
                    outsideChangeDays << city.name + " at " +
                                             QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())
                                                 .toString(Qt::ISODate);
            }
        }
        const double fraction = static_cast<double>(agree) / static_cast<double>(total);
        qInfo("%lld of %lld city-hours agree: %.4f %%", agree, total, 100.0 * fraction);
        QVERIFY2(outsideChangeDays.isEmpty(), qPrintable(outsideChangeDays.mid(0, 10).join('\n')));
        QVERIFY(fraction >= 0.995);
    }
};

QTEST_GUILESS_MAIN(TestShippedCities)
#include "test_shippedcities.moc"
