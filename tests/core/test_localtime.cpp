/*
 * Checks daylight-saving rules and city local times. NthWeekdayOfMonth finds rule dates,
 * ApplyDaylightSaving adds kOneHour inside a rule's span, CityLocalTime turns a UTC moment into a
 * city's time, and UtcBias gives the machine's offset. FakeClock fixes the UTC moment and the
 * machine's zone that Now and UtcBias read. Rules name a week number (1 to 5 or 6), a weekday (1
 * for Monday to 7 for Sunday) and a month for the start and then for the end, plus a flag for
 * daylight saving. Moments are day numbers, built with At.
 */
#include "fakeclock.h"
#include "localtime.h"

#include <QTest>

namespace {

// The tolerance is in days: 1e-9 days is about 86 microseconds, far below one second.
constexpr double kTolerance = 1e-9;

// Takes the start and end fields in reading order, with the daylight-saving flag last and on by
// default. The aggregate itself lists that flag first.
DstRule Rule(int weekno, int dow, int month, int weekno1, int dow1, int month1, int dst = 1) {
    return {dst, weekno, dow, month, weekno1, dow1, month1};
}

const DstRule kUsRule = Rule(2, 7, 3, 1, 7, 11);     // second Sunday of March .. first of November
const DstRule kSouthRule = Rule(1, 7, 10, 1, 7, 4);  // first Sunday of October .. first of April
const DstRule kEuropeRule = Rule(5, 7, 3, 5, 7, 10); // last Sunday of March .. last of October

double At(int y, int m, int d, int h = 0, int n = 0) {
    return EncodeDate(y, m, d) + EncodeTime(h, n, 0);
}

} // namespace

// Lets DstRule be used as a QTest column type in daylightSaving_data.
Q_DECLARE_METATYPE(DstRule)

class TestLocalTime : public QObject {
    Q_OBJECT
private slots:
    // Out-of-range inputs return no date: n of 0 or 6, weekday 0 or 8, month 13. A fifth weekday
    // counts only where the month has one. The February 2024 row expects no date even though the
    // 29th is a Thursday.
    void nthWeekday_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("day"); // 0: no date
        QTest::newRow("first Monday Jan 2024") << 1 << 1 << 1 << 2024 << 1;
        QTest::newRow("second Sunday Mar 2024") << 2 << 7 << 3 << 2024 << 10;
        QTest::newRow("first Sunday Nov 2024") << 1 << 7 << 11 << 2024 << 3;
        QTest::newRow("fifth Sunday Mar 2024") << 5 << 7 << 3 << 2024 << 31;
        QTest::newRow("fifth Sunday Mar 2025") << 5 << 7 << 3 << 2025 << 30;
        QTest::newRow("fifth Sunday Mar 2026") << 5 << 7 << 3 << 2026 << 29;
        QTest::newRow("no fifth Sunday Mar 2027") << 5 << 7 << 3 << 2027 << 0;
        QTest::newRow("fifth Thursday Feb 2024 (29th) not counted") << 5 << 4 << 2 << 2024 << 0;
        QTest::newRow("fourth Thursday Feb 2024") << 4 << 4 << 2 << 2024 << 22;
        QTest::newRow("n 0") << 0 << 1 << 1 << 2024 << 0;
        QTest::newRow("weekday 8") << 1 << 8 << 1 << 2024 << 0;
        QTest::newRow("weekday 0") << 1 << 0 << 1 << 2024 << 0;
        QTest::newRow("month 13") << 1 << 1 << 13 << 2024 << 0;
        QTest::newRow("sixth") << 6 << 1 << 1 << 2024 << 0;
    }
    void nthWeekday() {
        QFETCH(int, n);
        QFETCH(int, weekday);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, day);
        const auto result = NthWeekdayOfMonth(n, weekday, month, year);
        if (day == 0) {
            QVERIFY(!result.has_value());
            return;
        }
        QVERIFY(result.has_value());
        // A found day is returned as 02:00 on that date, not as midnight.
        QCOMPARE(*result, At(year, month, day, 2));
    }

    // The shift applies from 00:00 on the start day through 23:59 on the end day, so both whole
    // days count. With the southern rule the start month is after the end month, and the shifted
    // span wraps over the new year.
    void daylightSaving_data() {
        QTest::addColumn<DstRule>("rule");
        QTest::addColumn<double>("standard");
        QTest::addColumn<bool>("shifted");
        QTest::newRow("US summer") << kUsRule << At(2024, 7, 1, 7) << true;
        QTest::newRow("US end day counts entirely") << kUsRule << At(2024, 11, 3, 23, 59) << true;
        QTest::newRow("US start day counts entirely") << kUsRule << At(2024, 3, 10, 1) << true;
        QTest::newRow("US day before start") << kUsRule << At(2024, 3, 9, 23, 59) << false;
        QTest::newRow("US day after end") << kUsRule << At(2024, 11, 4, 7) << false;
        QTest::newRow("US winter") << kUsRule << At(2024, 1, 15, 12) << false;
        QTest::newRow("south January") << kSouthRule << At(2024, 1, 15, 12) << true;
        QTest::newRow("south December") << kSouthRule << At(2024, 12, 1, 12) << true;
        QTest::newRow("south May") << kSouthRule << At(2024, 5, 1, 12) << false;
        QTest::newRow("south end day 23:59") << kSouthRule << At(2024, 4, 7, 23, 59) << true;
        QTest::newRow("south after end") << kSouthRule << At(2024, 4, 8) << false;
        QTest::newRow("south before start") << kSouthRule << At(2024, 10, 5, 23, 59) << false;
        QTest::newRow("south start day") << kSouthRule << At(2024, 10, 6) << true;
        // An end month of 0 turns the rule off even with the flag on. The next row turns it off
        // with the flag alone.
        QTest::newRow("dst 1 without month1") << Rule(2, 7, 3, 1, 7, 0) << At(2024, 7, 1) << false;
        QTest::newRow("dst 0 with full rule")
            << Rule(2, 7, 3, 1, 7, 11, 0) << At(2024, 7, 1) << false;
        QTest::newRow("same month start and end")
            << Rule(1, 7, 6, 3, 7, 6) << At(2024, 6, 10) << true;
        QTest::newRow("same month, after end")
            << Rule(1, 7, 6, 3, 7, 6) << At(2024, 6, 17) << false;
        // "Fifth" means the last: in 2027 March has four Sundays, the last on the 28th.
        QTest::newRow("last Sunday March 2027") << kEuropeRule << At(2027, 3, 28, 3) << true;
        QTest::newRow("before last Sunday March 2027")
            << kEuropeRule << At(2027, 3, 27, 3) << false;
        QTest::newRow("last Sunday October 2027") << kEuropeRule << At(2027, 10, 31, 3) << true;
        // Week 6 also means the last one: 29 March 2026 is that month's last Sunday.
        QTest::newRow("sixth means last too")
            << Rule(6, 7, 3, 6, 7, 10) << At(2026, 3, 29, 3) << true;
        QTest::newRow("weekday out of range: no shift")
            << Rule(1, 9, 3, 1, 7, 11) << At(2024, 7, 1) << false;
    }
    void daylightSaving() {
        QFETCH(DstRule, rule);
        QFETCH(double, standard);
        QFETCH(bool, shifted);
        QCOMPARE(ApplyDaylightSaving(rule, standard), standard + (shifted ? kOneHour : 0.0));
    }

    // New York from the machine's local time, wherever the machine is.
    void cityLocalTime_data() {
        QTest::addColumn<QString>("machineZone");
        QTest::addColumn<double>("utc");
        QTest::addColumn<double>("expected");
        // Each of the four machine zones expects the same New York times, so the machine's own
        // zone must not leak into the result. On 10 March, 06:00 UTC is 01:00 standard time plus
        // one hour, giving 02:00, because the start day counts whole. On 3 November, 12:00 UTC is
        // still shifted to 08:00. On 4 November it is 07:00.
        for (const char* zone : {"UTC", "Asia/Kolkata", "Australia/Sydney", "America/New_York"}) {
            QTest::addRow("%s, 1 July 2024", zone)
                << QString(zone) << At(2024, 7, 1, 12) << At(2024, 7, 1, 8);
            QTest::addRow("%s, 3 November 2024", zone)
                << QString(zone) << At(2024, 11, 3, 12) << At(2024, 11, 3, 8);
            QTest::addRow("%s, 10 March 2024", zone)
                << QString(zone) << At(2024, 3, 10, 6) << At(2024, 3, 10, 2);
            QTest::addRow("%s, 4 November 2024", zone)
                << QString(zone) << At(2024, 11, 4, 12) << At(2024, 11, 4, 7);
        }
    }
    void cityLocalTime() {
        QFETCH(QString, machineZone);
        QFETCH(double, utc);
        QFETCH(double, expected);
        // While the fake clock lives, it supplies both Now and the machine zone for the rest of
        // the test.
        FakeClock clock(utc, QTimeZone(machineZone.toUtf8()));
        CityZone newYork;
        // CityZone is also a DstRule, and the cast assigns only that part. tzd is the standard
        // offset in days: -5/24 is five hours behind UTC.
        static_cast<DstRule&>(newYork) = kUsRule;
        newYork.tzd = -5.0 / 24.0;
        QVERIFY(qAbs(CityLocalTime(newYork, Now()) - expected) < kTolerance);
    }

    void utcBias_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("utc");
        QTest::addColumn<double>("bias");
        QTest::newRow("India") << "Asia/Kolkata" << At(2024, 7, 1) << -330.0 / 1440.0;
        // The bias is what local time needs to reach UTC, in days. New York in summer is UTC-4,
        // which gives +240/1440. India is five and a half hours ahead, which gives -330/1440.
        QTest::newRow("New York summer") << "America/New_York" << At(2024, 7, 1) << 240.0 / 1440.0;
        QTest::newRow("New York winter") << "America/New_York" << At(2024, 1, 1) << 300.0 / 1440.0;
        QTest::newRow("UTC") << "UTC" << At(2024, 1, 1) << 0.0;
    }
    void utcBias() {
        QFETCH(QString, zone);
        QFETCH(double, utc);
        QFETCH(double, bias);
        FakeClock clock(utc, QTimeZone(zone.toUtf8()));
        QVERIFY(qAbs(UtcBias() - bias) < kTolerance);
    }

    // A city at offset 0 without daylight saving shows the machine's current UTC.
    void utcCityShowsUtc() {
        FakeClock clock(At(2024, 7, 1, 12, 34), QTimeZone("Asia/Kathmandu"));
        // A default CityZone is expected to behave as offset 0 with no rule. Kathmandu's odd +5:45
        // offset shows that the machine zone does not reach the result.
        const CityZone greenwich;
        QVERIFY(qAbs(CityLocalTime(greenwich, Now()) - At(2024, 7, 1, 12, 34)) < kTolerance);
    }

    // The real system clock agrees with Qt's idea of the machine's offset.
    void systemClockBias() {
        const SystemClock system;
        // Qt's offsetFromUtc is seconds ahead of UTC. It is negated and divided by 86400 to match
        // the bias's sign and its unit of days.
        const double expected = -QDateTime::currentDateTime().offsetFromUtc() / 86400.0;
        QVERIFY(qAbs(system.UtcBias() - expected) < kTolerance);
        const double qtUtc =
            static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 86400000.0 + kUnixEpochDays;
        // The two clocks are read moments apart, so they only need to agree to within one second.
        QVERIFY(qAbs(system.NowUtc() - qtUtc) < 1.0 / 86400.0);
    }
};

QTEST_GUILESS_MAIN(TestLocalTime)
#include "test_localtime.moc"
