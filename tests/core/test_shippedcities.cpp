// Checks the city file that ships with the program against the time zone database it
// was generated from.
#include "citydata.h"
#include "citydocument.h"
#include "fakeclock.h"
#include "sourcedir.h"
#include "zonetime.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextStream>

#include <cfenv>
#include <cmath>

namespace {

constexpr int kRuleYear = 2027;
const QString kCityFile = SourcePath("/assets/citydata.dat");
const QString kSourceList = SourcePath("/tools/citydata/cities.tsv");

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

    // Every city has its decimal position, written to 2-4 decimals, and whole degrees that
    // are those decimals rounded half to even (the floating-point unit's own rounding),
    // so older readers put the city where they always did.
    void everyCityHasItsDecimalPosition() {
        CityDocument doc;
        QCOMPARE(doc.Load(kCityFile), CityDocument::LoadStatus::Loaded);
        const std::vector<CityDocument::Values> texts = doc.CityTexts();
        QCOMPARE(texts.size(), cities_.size());
        static const QRegularExpression written(
            QStringLiteral("^-?[0-9]{1,3}\\.[0-9]{2}([0-9]?[1-9])?$"));
        QCOMPARE(std::fegetround(), FE_TONEAREST);
        const auto text = [](const CityDocument::Values& v, CityDocument::Field f) {
            return v[static_cast<std::size_t>(f)];
        };
        using F = CityDocument::Field;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const CityDocument::Values& city = texts[i];
            const QString& name = city[0];
            for (const auto& [decimalField, wholeField] :
                 {std::pair{F::Latitude, F::Lat}, std::pair{F::Longitude, F::Lon}}) {
                const QString decimal = text(city, decimalField);
                QVERIFY2(written.match(decimal).hasMatch(), qPrintable(name + ": " + decimal));
                bool ok = false;
                const double degrees = decimal.toDouble(&ok);
                QVERIFY(ok);
                QCOMPARE(text(city, wholeField).toInt(), static_cast<int>(std::nearbyint(degrees)));
            }
            QCOMPARE(cities_[i].name, name);
            QCOMPARE(cities_[i].lat, text(city, F::Latitude).toDouble());
            QCOMPARE(-cities_[i].lon, text(city, F::Longitude).toDouble());
        }
    }

    // Published positions of well-known cities (atlases, rounded to 4 decimals; north and
    // east positive), typed in independently of the gazetteer the file is made from.
    // The cities beside the date line check the longitude's sign.
    void wellKnownCitiesLieWhereAtlasesPutThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        const auto row = [](const char* name, double lat, double lon) {
            QTest::newRow(name) << QString::fromUtf8(name) << lat << lon;
        };
        row("London, England", 51.5074, -0.1278);
        row("Cambridge, England", 52.2053, 0.1218);
        row("Paris, France", 48.8566, 2.3522);
        row("Berlin, Germany", 52.5200, 13.4050);
        row("Moscow, Russia", 55.7558, 37.6173);
        row("Reykjavík, Iceland", 64.1466, -21.9426);
        row("New York, New York", 40.7128, -74.0060);
        row("Los Angeles, California", 34.0522, -118.2437);
        row("Honolulu, Hawaii", 21.3069, -157.8583);
        row("Cape Town, South Africa", -33.9249, 18.4241);
        row("Buenos Aires, Argentina", -34.6037, -58.3816);
        // The old centre by the Imperial Palace; atlases that put Tokyo at the metropolitan
        // government in Shinjuku (35.6895, 139.6917) are 0.06 degrees west of it.
        row("Tokyo, Japan", 35.6852, 139.7528);
        row("Sydney, Australia", -33.8688, 151.2093);
        row("Wellington, New Zealand", -41.2865, 174.7762);
        row("Apia, Samoa", -13.8333, -171.7500);
        row("Pago Pago, American Samoa", -14.2794, -170.7006);
    }
    void wellKnownCitiesLieWhereAtlasesPutThem() {
        QFETCH(QString, name);
        QFETCH(double, lat);
        QFETCH(double, lon);
        const auto city = std::find_if(cities_.begin(), cities_.end(),
                                       [&](const TCityItem& c) { return c.name == name; });
        QVERIFY2(city != cities_.end(), qPrintable("missing " + name));
        const QString where =
            QStringLiteral("%1 at %2 %3").arg(name).arg(city->lat).arg(-city->lon);
        QVERIFY2(std::fabs(city->lat - lat) <= 0.05, qPrintable(where));
        QVERIFY2(std::fabs(-city->lon - lon) <= 0.05, qPrintable(where)); // west positive
    }

    // Whole degrees put 255 cities on another's spot, London on Cambridge's among them,
    // so the map tip could not tell them apart.
    void noTwoCitiesShareAPosition() {
        QHash<QPair<double, double>, QString> seen;
        for (const TCityItem& city : cities_) {
            const QPair<double, double> at{city.lat, city.lon};
            QVERIFY2(!seen.contains(at), qPrintable(city.name + " lies on " + seen.value(at)));
            seen.insert(at, city.name);
        }
        QVERIFY(seen.contains({51.5, 0.1167}));  // London, England
        QVERIFY(seen.contains({52.2, -0.1167})); // Cambridge, England
    }

    void everyCityCarriesTheZoneItWasMadeFrom() {
        const QHash<QString, QByteArray> zones = ZonesByName();
        for (const TCityItem& city : cities_) {
            QVERIFY2(zones.contains(city.name), qPrintable("no zone for " + city.name));
            QCOMPARE(city.zone.toUtf8(), zones.value(city.name));
            QVERIFY2(IsKnownZone(city.zone), qPrintable(city.zone));
        }
    }

    // Half an hour, a minute and a millisecond either side of every offset change of
    // 2026-2030, in every zone of the file: visited forwards and then backwards, so the
    // per-zone cache is entered from both sides of each change.
    void cityTimeFollowsTheZoneAroundEveryChange() {
        const QDateTime from(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
        const QDateTime to(QDate(2031, 1, 1), QTime(0, 0), QTimeZone::utc());
        const qint64 offsets[] = {-1'800'000, -60'000, -1, 0, 1, 60'000, 1'800'000};
        QSet<QString> seen;
        int checked = 0;
        for (const TCityItem& city : cities_) {
            if (seen.contains(city.zone))
                continue;
            seen.insert(city.zone);
            const QTimeZone zone(city.zone.toUtf8());
            std::vector<qint64> instants;
            for (const QTimeZone::OffsetData& t : zone.transitions(from, to))
                for (qint64 d : offsets)
                    instants.push_back(t.atUtc.toMSecsSinceEpoch() + d);
            std::vector<qint64> there = instants;
            there.insert(there.end(), instants.rbegin(), instants.rend());
            for (qint64 ms : there) {
                const TDateTime utc =
                    static_cast<double>(ms) / static_cast<double>(kMSecsPerDay) + kUnixEpochDays;
                const int expected =
                    zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
                const double gotSeconds = (CityTimeAtUtc(city, utc) - utc) * 86400.0;
                QVERIFY2(std::abs(gotSeconds - expected) < 0.01,
                         qPrintable(QStringLiteral("%1 at %2: %3 s, tz database %4 s")
                                        .arg(city.name)
                                        .arg(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())
                                                 .toString(Qt::ISODateWithMs))
                                        .arg(gotSeconds)
                                        .arg(expected)));
                ++checked;
            }
        }
        qInfo("%d instants around the changes of %lld zones agree", checked,
              static_cast<long long>(seen.size()));
        QVERIFY(checked > 1000);
    }

    // The rule each city keeps for a system that lacks its zone, every hour of the year
    // whose rules the file holds (the year after the permanent changes of 2026): off by
    // at most the whole-day rounding around each change. Cuba and Lord Howe Island have
    // no yearly rule that fits (a one-off change, a half-hour shift) and are left out.
    void ruleFallbackAgreesWithTimeZoneDatabase() {
        const QDateTime from(QDate(kRuleYear, 1, 1), QTime(0, 0), QTimeZone::utc());
        const QDateTime to(QDate(kRuleYear + 1, 1, 1), QTime(0, 0), QTimeZone::utc());
        const qint64 hour = 3'600'000;
        const qint64 changeDay = 26 * hour; // whole days are in force, in either direction
        FakeClock clock(0.0);               // the machine in UTC: its local time is UTC

        qint64 agree = 0, total = 0;
        QStringList outsideChangeDays;
        QHash<QByteArray, ZoneOffsets> cache;
        const QSet<QByteArray> withoutYearlyRule{"America/Havana", "Australia/Lord_Howe"};
        for (TCityItem city : cities_) {
            const QByteArray zoneId = city.zone.toUtf8();
            if (withoutYearlyRule.contains(zoneId))
                continue;
            city.zone.clear();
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
