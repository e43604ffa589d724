/*
 * Checks the date-time core. A moment is a double counting days from day 0, which is 30 December
 * 1899, and its fraction is the time of day. Rows test encoding and decoding round trips,
 * weekdays, TryEncodeDate's rejection of invalid dates, banker's rounding, and clamping of moments
 * beyond years 1 to 9999 to the calendar's ends. ClockScope makes a given clock current for its
 * lifetime, and CurrentClock reads that clock.
 */
#include "clock.h"
#include "datetime.h"

#include <QTest>

#include <limits>

class TestDateTime : public QObject {
    Q_OBJECT
private slots:
    // A scope inside another (a render inside a test's fake time) gives the outer clock
    // back, not the system's.
    void nestedClockScopesRestoreTheOuterClock() {
        // Each FixedClock always reports the same NowUtc. The values are one and two days after
        // kUnixEpochDays, so the test can tell the two scopes apart.
        const FixedClock outer(kUnixEpochDays + 1);
        const FixedClock inner(kUnixEpochDays + 2);
        {
            const ClockScope outerScope(&outer);
            {
                const ClockScope innerScope(&inner);
                QCOMPARE(CurrentClock().NowUtc(), kUnixEpochDays + 2);
            }
            QCOMPARE(CurrentClock().NowUtc(), kUnixEpochDays + 1);
        }
        // Once both scopes have ended, neither fake clock may still be current. The default clock
        // must be back.
        QCOMPARE(&CurrentClock() == &outer || &CurrentClock() == &inner, false);
    }

    // Ties round to the even neighbour, and anything else rounds to the nearest integer. So 2.5
    // gives 2, 3.5 gives 4, and 0.5 gives 0. Values past the qlonglong range clamp, and NaN gives
    // 0.
    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("expected");
        QTest::newRow("2.5 to even below") << 2.5 << 2LL;
        QTest::newRow("3.5 to even above") << 3.5 << 4LL;
        QTest::newRow("-2.5") << -2.5 << -2LL;
        QTest::newRow("-3.5") << -3.5 << -4LL;
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("2.4999") << 2.4999 << 2LL;
        QTest::newRow("-40.7") << -40.7 << -41LL;
        QTest::newRow("40.7") << 40.7 << 41LL;
        // Past the type's range: its nearest end, never undefined behaviour.
        QTest::newRow("1e300") << 1e300 << std::numeric_limits<qlonglong>::max();
        QTest::newRow("-infinity")
            << -std::numeric_limits<double>::infinity() << std::numeric_limits<qlonglong>::min();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0LL;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(qlonglong, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    void encodeDate_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("days");
        QTest::addColumn<int>("weekday");
        // The weekday column runs from 1 for Monday to 6 for Saturday. Day 0 is therefore 6, and 1
        // January 2024 is 1.
        QTest::newRow("day zero is a Saturday") << 1899 << 12 << 30 << 0.0 << 6;
        // 1 January 1900 is day 2, not day 1, because 31 December 1899 is day 1.
        QTest::newRow("1 January 1900") << 1900 << 1 << 1 << 2.0 << 1;
        QTest::newRow("1 January 1970") << 1970 << 1 << 1 << 25569.0 << 4;
        QTest::newRow("leap day 2024") << 2024 << 2 << 29 << 45351.0 << 4;
        QTest::newRow("1 January 2024 Monday") << 2024 << 1 << 1 << 45292.0 << 1;
        QTest::newRow("31 December 9999") << 9999 << 12 << 31 << 2958465.0 << 5;
        // Dates before day 0 count down into negative numbers, as far as the first day of year 1.
        QTest::newRow("1 January 0001") << 1 << 1 << 1 << -693593.0 << 1;
    }
    void encodeDate() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(double, days);
        QFETCH(int, weekday);
        QCOMPARE(EncodeDate(year, month, day), days);
        QCOMPARE(DecodeDate(days), (CalendarDate{year, month, day}));
        QCOMPARE(DayOfTheWeek(days), weekday);
        // Only the whole day decides the weekday. A time of day of 0.99 does not move it to the
        // next day.
        QCOMPARE(DayOfTheWeek(days + 0.99), weekday);
    }

    void invalidDates_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("29 Feb 2023") << 2023 << 2 << 29;
        // 1900 is a century not divisible by 400, so it has no 29 February. The accepted years run
        // from 1 to 9999.
        QTest::newRow("29 Feb 1900") << 1900 << 2 << 29;
        QTest::newRow("month 13") << 2024 << 13 << 1;
        QTest::newRow("day 0") << 2024 << 1 << 0;
        QTest::newRow("year 0") << 0 << 1 << 1;
        QTest::newRow("year 10000") << 10000 << 1 << 1;
    }
    void invalidDates() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        // TryEncodeDate reports an invalid date as an empty optional instead of a day number.
        QVERIFY(!TryEncodeDate(year, month, day).has_value());
    }

    void decodeTime() {
        // The fourth argument of EncodeTime is milliseconds, and DecodeTime gives them back
        // exactly here.
        const TDateTime t = EncodeDate(2024, 3, 10) + EncodeTime(21, 5, 59, 250);
        QCOMPARE(DecodeTime(t), (ClockTime{21, 5, 59, 250}));
        QCOMPARE(DecodeDate(t), (CalendarDate{2024, 3, 10}));
    }

    // A hair before midnight rounds to the next day in both the date and the time, so a
    // clock never shows 23:59:60 nor the old date at 00:00.
    void decodeNearMidnight() {
        const TDateTime t = EncodeDate(2024, 12, 31) + 1.0 - 1e-10;
        QCOMPARE(DecodeDate(t), (CalendarDate{2025, 1, 1}));
        QCOMPARE(DecodeTime(t), (ClockTime{0, 0, 0, 0}));
    }

    // A moment outside the calendar (an offset of 1e308 days once got this far) decodes
    // as the calendar's nearest end.
    void momentsOutsideTheCalendar_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        // 1e308 clamps to the last day, at an hour of 23, not to midnight.
        QTest::newRow("1e308") << 1e308 << 9999 << 12 << 31 << 23;
        QTest::newRow("-1e15") << -1e15 << 1 << 1 << 1 << 0;
        // NaN decodes as day 0 at midnight, that is 30 December 1899 at 00:00.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1899 << 12 << 30 << 0;
        // A moment inside the last day is not clamped. Its noon still decodes as 12.
        QTest::newRow("last moment") << EncodeDate(9999, 12, 31) + 0.5 << 9999 << 12 << 31 << 12;
    }
    void momentsOutsideTheCalendar() {
        QFETCH(double, value);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QCOMPARE(DecodeDate(value), (CalendarDate{year, month, day}));
        QCOMPARE(DecodeTime(value).hour, hour);
    }

    void daysInMonth() {
        QCOMPARE(DaysInMonth(2024, 2), 29);
        QCOMPARE(DaysInMonth(2100, 2), 28);
        QCOMPARE(DaysInMonth(2000, 2), 29);
        QCOMPARE(DaysInMonth(2024, 4), 30);
        // Month 0 gives 0 days instead of raising an error.
        QCOMPARE(DaysInMonth(2024, 0), 0);
    }

    // Div truncates like C++ integer division: -7 divided by 2 gives -3, not the floored -4.
    void divTruncatesTowardZero() {
        QCOMPARE(Div(7, 2), 3);
        QCOMPARE(Div(-7, 2), -3);
    }
};

QTEST_GUILESS_MAIN(TestDateTime)
#include "test_datetime.moc"
