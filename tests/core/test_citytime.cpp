// A city's local time from its IANA zone, against local times taken from an independent
// implementation of the tz database (Python's zoneinfo, tzdata 2026f); and the yearly
// rule that a city without a known zone keeps.
#include "clock.h"
#include "datetime.h"
#include "localtime.h"
#include "zonetime.h"

#include <QDateTime>
#include <QTest>

namespace {

TDateTime Utc(const QString& iso) {
    QDateTime at = QDateTime::fromString(iso, Qt::ISODate);
    at.setTimeZone(QTimeZone::utc());
    return static_cast<double>(at.toMSecsSinceEpoch()) / kMSecsPerDay + kUnixEpochDays;
}

QString Minutes(TDateTime t) {
    const auto msecs = std::llround((t - kUnixEpochDays) * kMSecsPerDay);
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
}

// New York's yearly rule: second Sunday of March to first Sunday of November, UTC-5.
CityZone NewYorkRule(const QString& zone) {
    CityZone city;
    city.tzd = -5 * kOneHour;
    city.dst = 1;
    city.weekno = 2;
    city.dayofweek = 7;
    city.month = 3;
    city.weekno1 = 1;
    city.dayofweek1 = 7;
    city.month1 = 11;
    city.zone = zone;
    return city;
}

} // namespace

class TestCityTime : public QObject {
    Q_OBJECT

private slots:
    void zoneTime_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("local");
        const char* rows[][3] = {
            // northern hemisphere, both changes, a minute either side
            {"America/New_York", "2027-03-14T06:59", "2027-03-14T01:59"},
            {"America/New_York", "2027-03-14T07:00", "2027-03-14T03:00"},
            {"America/New_York", "2027-11-07T05:29", "2027-11-07T01:29"},
            {"America/New_York", "2027-11-07T06:30", "2027-11-07T01:30"},
            {"America/New_York", "2027-11-07T12:00", "2027-11-07T07:00"},
            // southern hemisphere
            {"Australia/Sydney", "2027-04-03T15:59", "2027-04-04T02:59"},
            {"Australia/Sydney", "2027-04-03T16:00", "2027-04-04T02:00"},
            {"Australia/Sydney", "2027-04-04T12:00", "2027-04-04T22:00"},
            {"Australia/Sydney", "2027-10-02T16:00", "2027-10-03T03:00"},
            // Morocco's last summer hour before its permanent change of 2026
            {"Africa/Casablanca", "2026-09-20T00:59", "2026-09-20T01:59"},
            {"Africa/Casablanca", "2026-09-20T01:00", "2026-09-20T01:00"},
            {"Africa/Casablanca", "2028-03-01T12:00", "2028-03-01T12:00"},
            // Lord Howe's half-hour shift, Chatham's quarter hours
            {"Australia/Lord_Howe", "2027-04-03T14:59", "2027-04-04T01:59"},
            {"Australia/Lord_Howe", "2027-04-03T15:00", "2027-04-04T01:30"},
            {"Australia/Lord_Howe", "2027-10-02T15:29", "2027-10-03T01:59"},
            {"Australia/Lord_Howe", "2027-10-02T15:30", "2027-10-03T02:30"},
            {"Pacific/Chatham", "2027-04-03T13:59", "2027-04-04T03:44"},
            {"Pacific/Chatham", "2027-04-03T14:00", "2027-04-04T02:45"},
            // zones that gave up changing: Brazil in 2019, British Columbia in 2026
            {"America/Sao_Paulo", "2027-11-07T12:00", "2027-11-07T09:00"},
            {"America/Sao_Paulo", "2028-01-15T12:00", "2028-01-15T09:00"},
            {"America/Vancouver", "2026-03-08T09:30", "2026-03-08T01:30"},
            {"America/Vancouver", "2026-03-08T10:30", "2026-03-08T03:30"},
            {"America/Vancouver", "2026-11-01T09:30", "2026-11-01T02:30"},
            // years whose dates no single yearly rule gives
            {"Asia/Jerusalem", "2028-03-24T00:00", "2028-03-24T03:00"},
            {"Asia/Jerusalem", "2028-10-29T00:00", "2028-10-29T02:00"},
            {"America/Santiago", "2030-04-06T03:00", "2030-04-06T00:00"},
            {"America/Havana", "2027-11-07T04:59", "2027-11-07T00:59"},
            {"America/Havana", "2027-11-07T05:00", "2027-11-07T00:00"},
        };
        for (const auto& [zone, utc, local] : rows)
            QTest::addRow("%s %s", zone, utc) << zone << utc << local;
    }

    void zoneTime() {
        QFETCH(QString, zone);
        QFETCH(QString, utc);
        QFETCH(QString, local);
        CityZone city; // a wrong rule on purpose: the zone decides
        city.tzd = 5 * kOneHour;
        city.zone = zone;
        QCOMPARE(Minutes(CityTimeAtUtc(city, Utc(utc))), local);
    }

    // The cache keeps one span per zone: asking backwards, across a change and back
    // again must not reuse the wrong side's offset.
    void cacheFollowsTimeInBothDirections() {
        CityZone city;
        city.zone = QStringLiteral("Europe/London");
        const char* steps[][2] = {
            {"2027-03-28T00:59", "2027-03-28T00:59"}, {"2027-03-28T01:00", "2027-03-28T02:00"},
            {"2027-03-28T00:59", "2027-03-28T00:59"}, {"2027-10-31T00:59", "2027-10-31T01:59"},
            {"2027-10-31T01:00", "2027-10-31T01:00"}, {"2027-07-01T12:00", "2027-07-01T13:00"},
            {"2026-12-31T23:59", "2026-12-31T23:59"},
        };
        for (const auto& [utc, local] : steps)
            QCOMPARE(Minutes(CityTimeAtUtc(city, Utc(utc))), QString(local));
    }

    // A city without a zone, or with one this system does not know, keeps its rule
    // exactly: whole change days count.
    void ruleCityKeepsItsRule_data() {
        QTest::addColumn<QString>("zone");
        QTest::newRow("own rule") << QString();
        QTest::newRow("unknown zone") << QStringLiteral("Mars/Olympus_Mons");
    }

    void ruleCityKeepsItsRule() {
        QFETCH(QString, zone);
        const CityZone city = NewYorkRule(zone);
        QCOMPARE(Minutes(CityTimeAtUtc(city, Utc("2027-11-07T12:00"))), "2027-11-07T08:00");
        QCOMPARE(Minutes(CityTimeAtUtc(city, Utc("2027-11-08T12:00"))), "2027-11-08T07:00");
        QCOMPARE(Minutes(CityTimeAtUtc(city, Utc("2027-03-14T06:00"))), "2027-03-14T02:00");
    }

    void cityLocalTimeStartsFromTheMachineClock() {
        FixedClock clock(Utc("2027-11-07T12:00"), QTimeZone("Asia/Tokyo"));
        const ClockScope scope(&clock);
        const CityZone city = NewYorkRule(QStringLiteral("America/New_York"));
        QCOMPARE(Minutes(CityLocalTime(city, Now())), "2027-11-07T07:00");
    }

    void outOfRangeInstantsFallBackToTheRule() {
        const CityZone city = NewYorkRule(QStringLiteral("America/New_York"));
        QVERIFY(!ZoneOffsetSeconds(city.zone, 1e15));
        QVERIFY(!ZoneOffsetSeconds(city.zone, -1e9));
        QVERIFY(ZoneOffsetSeconds(city.zone, Utc("2027-01-01T00:00")));
    }

    // The rule the manager proposes for a zone the user picks.
    void yearRuleOfAZone_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<int>>("rule");
        QTest::newRow("New York") << "America/New_York" << -18000
                                  << QList<int>{1, 2, 7, 3, 1, 7, 11};
        QTest::newRow("Sydney") << "Australia/Sydney" << 36000 << QList<int>{1, 1, 7, 10, 1, 7, 4};
        QTest::newRow("Paris") << "Europe/Paris" << 3600 << QList<int>{1, 5, 7, 3, 5, 7, 10};
        QTest::newRow("Tokyo") << "Asia/Tokyo" << 32400 << QList<int>{0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("Lord Howe, half hour")
            << "Australia/Lord_Howe" << 37800 << QList<int>{0, 0, 0, 0, 0, 0, 0};
    }

    void yearRuleOfAZone() {
        QFETCH(QString, zone);
        QFETCH(int, offset);
        QFETCH(QList<int>, rule);
        const std::optional<ZoneYearRule> got = ZoneYearRuleOf(zone, 2027);
        QVERIFY(got);
        QCOMPARE(got->standardOffsetSeconds, offset);
        QCOMPARE((QList<int>{got->dst, got->weekno, got->dayofweek, got->month, got->weekno1,
                             got->dayofweek1, got->month1}),
                 rule);
        QVERIFY(!ZoneYearRuleOf(QStringLiteral("Nowhere/Nothing"), 2027));
    }
};

QTEST_GUILESS_MAIN(TestCityTime)
#include "test_citytime.moc"
