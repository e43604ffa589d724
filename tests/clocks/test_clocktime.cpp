/*
 * Tests the time arithmetic and text behind the clocks: hand angles, analog and digital time
 * strings, the digital date string, the current city time and short city names. Every case pins
 * the date to Monday 13 December 2010 through At, or sets a FakeClock so that ClockNow reads a
 * chosen UTC instant. The English date locale is set once before any test, since the expected
 * strings hold English day, month and AM/PM names. The daylight-saving cases build a zone from the
 * yearly rule fields, and in one case from a named time zone, to compare the two.
 */
#include "clocktime.h"
#include "clockzone.h"
#include "datelocale.h"
#include "dclockinfo.h"
#include "fakeclock.h"

#include <QTest>

namespace {
// TDateTime counts days, so the date and the time-of-day fraction simply add.
TDateTime At(int hour, int minute, int second, int msec = 0) {
    return EncodeDate(2010, 12, 13) + EncodeTime(hour, minute, second, msec);
}
} // namespace

class TestClockTime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    // Angles start at 180 for 12 o'clock and grow 30 degrees per hour, 6 per minute and 6 per
    // second. The hour hand also moves half a degree per minute but ignores seconds: 23:59:45
    // gives 180 + 11 × 30 + 59 × 0.5 = 539.5. The minute hand ignores seconds (534 = 180 + 59 × 6)
    // and the second hand ignores milliseconds.
    void handAngles_data() {
        QTest::addColumn<TDateTime>("time");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        QTest::addColumn<double>("second");
        QTest::newRow("12:00:00, all up") << At(12, 0, 0) << 180.0 << 180.0 << 180.0;
        QTest::newRow("03:00:00") << At(3, 0, 0) << 270.0 << 180.0 << 180.0;
        QTest::newRow("10:30, hour hand half way") << At(10, 30, 0) << 495.0 << 360.0 << 180.0;
        QTest::newRow("00:15 as 12:15") << At(0, 15, 0) << 187.5 << 270.0 << 180.0;
        QTest::newRow("12:15") << At(12, 15, 0) << 187.5 << 270.0 << 180.0;
        QTest::newRow("23:59:45") << At(23, 59, 45) << 539.5 << 534.0 << 450.0;
        QTest::newRow("10:30:59.4, minute hand waits")
            << At(10, 30, 59, 400) << 495.0 << 360.0 << 534.0;
    }
    void handAngles() {
        QFETCH(TDateTime, time);
        QFETCH(double, hour);
        QFETCH(double, minute);
        QFETCH(double, second);
        const HandAngles angles = HandAnglesAt(time);
        QCOMPARE(angles.hourDeg, hour);
        QCOMPARE(angles.minuteDeg, minute);
        QCOMPARE(angles.secondDeg, second);
    }

    // With AM/PM shown the hour runs 12, 1 … 11 with two digits, so 00:30 is "12:30 AM" and noon
    // is "12:00 PM"; hiding AM/PM switches to 24-hour text.
    void analogTimeText_data() {
        QTest::addColumn<TDateTime>("time");
        QTest::addColumn<bool>("hideAmPm");
        QTest::addColumn<QString>("text");
        QTest::newRow("21:05, 24-hour") << At(21, 5, 0) << true << "21:05";
        QTest::newRow("21:05, AM/PM") << At(21, 5, 0) << false << "09:05 PM";
        QTest::newRow("00:30, AM/PM") << At(0, 30, 0) << false << "12:30 AM";
        QTest::newRow("00:30, 24-hour") << At(0, 30, 0) << true << "00:30";
        QTest::newRow("12:00, AM/PM") << At(12, 0, 0) << false << "12:00 PM";
    }
    void analogTimeText() {
        QFETCH(TDateTime, time);
        QFETCH(bool, hideAmPm);
        QFETCH(QString, text);
        QCOMPARE(AnalogTimeText(time, hideAmPm), text);
    }

    void digitalTimeText_data() {
        QTest::addColumn<TDateTime>("time");
        QTest::addColumn<bool>("hideSeconds");
        QTest::addColumn<bool>("hideAmPm");
        QTest::addColumn<QString>("text");
        QTest::newRow("13:05:09 full") << At(13, 5, 9) << false << false << "01:05:09 PM";
        QTest::newRow("13:05:09 24-hour") << At(13, 5, 9) << false << true << "13:05:09";
        QTest::newRow("13:05:09 no seconds") << At(13, 5, 9) << true << false << "01:05 PM";
        QTest::newRow("13:05:09 neither") << At(13, 5, 9) << true << true << "13:05";
        QTest::newRow("00:30:00 reads 12:30:00 AM")
            << At(0, 30, 0) << false << false << "12:30:00 AM";
    }
    void digitalTimeText() {
        QFETCH(TDateTime, time);
        QFETCH(bool, hideSeconds);
        QFETCH(bool, hideAmPm);
        QFETCH(QString, text);
        QCOMPARE(DigitalTimeText(time, hideSeconds, hideAmPm), text);
    }

    void digitalDateText() {
        QCOMPARE(DigitalDateText(At(13, 5, 9)), QStringLiteral("Mon, 13 Dec, 2010"));
        QCOMPARE(DigitalDateText(EncodeDate(2024, 3, 5)), QStringLiteral("Tue, 05 Mar, 2024"));
    }

    // 10:00 UTC plus 5.5 hours gives 15:30, and the result carries 501 milliseconds, the half
    // second ahead named by the test.
    void clockNowIsTheCityTimeHalfASecondAhead() {
        const TDateTime utc = At(10, 0, 0);
        FakeClock clock(utc);
        CityZone india;
        india.tzd = 5.5 / 24.0;
        QCOMPARE(DecodeTime(ClockNow(india)), (ClockTime{15, 30, 0, 501}));
    }

    // July lies inside the March–October rule, so noon UTC with no base offset reads 13.
    void clockNowAppliesDaylightSaving() {
        FakeClock clock(EncodeDate(2010, 7, 1) + EncodeTime(12, 0, 0));
        CityZone london; // last Sunday of March to last Sunday of October
        london.dst = 1;
        london.weekno = 5;
        london.dayofweek = 7;
        london.month = 3;
        london.weekno1 = 5;
        london.dayofweek1 = 7;
        london.month1 = 10;
        QCOMPARE(DecodeTime(ClockNow(london)).hour, 13);
    }

    // The clock of a city with a zone turns back at 2 AM on the day New York leaves daylight
    // saving; the yearly rule alone would keep the summer hour all that day.
    void clockFollowsItsZoneAcrossAChange() {
        // The yearly rule and the named zone agree outside the change day: UTC −5 plus one summer
        // hour. Just before 06:00 UTC it reads 01:59:59, and at 06:00 UTC the zone falls back to
        // 01:00.
        TDClockInfo entry;
        entry.tzd = -5.0 / 24.0;
        entry.dst = 1;
        entry.weekno = 2;
        entry.dayofweek = 7;
        entry.month = 3;
        entry.weekno1 = 1;
        entry.dayofweek1 = 7;
        entry.month1 = 11;
        entry.zone = QStringLiteral("America/New_York");
        FakeClock clock(EncodeDate(2027, 11, 7) + EncodeTime(5, 59, 59));
        QCOMPARE(DecodeTime(ClockNow(ZoneOf(entry))), (ClockTime{1, 59, 59, 501}));
        clock.SetUtc(EncodeDate(2027, 11, 7) + EncodeTime(6, 0, 0));
        QCOMPARE(DecodeTime(ClockNow(ZoneOf(entry))), (ClockTime{1, 0, 0, 501}));
        clock.SetUtc(EncodeDate(2027, 11, 7) + EncodeTime(12, 0, 0));
        // At 12:00 UTC the zone gives 12 − 5 = 7; with the zone cleared the rule alone still adds
        // the summer hour and gives 8.
        QCOMPARE(DecodeTime(ClockNow(ZoneOf(entry))).hour, 7);
        entry.zone.clear();
        QCOMPARE(DecodeTime(ClockNow(ZoneOf(entry))).hour, 8);
    }

    // The short name is the text before the first comma; a name without a comma is kept whole.
    void shortCityName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("comma") << "Amsterdam, Netherlands"
                               << "Amsterdam";
        QTest::newRow("no comma") << "Singapore"
                                  << "Singapore";
        QTest::newRow("two commas") << "Paris, Texas, USA"
                                    << "Paris";
    }
    void shortCityName() {
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QCOMPARE(ShortCityName(name), shortName);
    }
};

QTEST_GUILESS_MAIN(TestClockTime)
#include "test_clocktime.moc"
