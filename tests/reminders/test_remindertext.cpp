/*
 * Tests how reminder dates, times, city names and headings are written and read back. Dates are
 * day.month.year with dots under any default QLocale, and times are twelve-hour with a two-digit
 * hour and AM/PM. The parsers take a little looser input but reject other layouts and impossible
 * values. City names match ignoring the case of A to Z only.
 */
#include "datelocale.h"
#include "remindertext.h"

#include <QLocale>
#include <QTest>

#include <cmath>

// Lets std::optional<TDateTime> be used as a QTest data column and with QFETCH.
Q_DECLARE_METATYPE(std::optional<TDateTime>)

class TestReminderText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    void datesAreDayMonthYearWhateverTheLocale_data() {
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 March 2011") << EncodeDate(2011, 3, 5) << "05.03.2011";
        // The fraction is the time of day and is dropped.
        QTest::newRow("time of day ignored") << EncodeDate(2011, 3, 5) + 0.99 << "05.03.2011";
        // Day 0 of TDateTime is 30 December 1899.
        QTest::newRow("zero date") << 0.0 << "30.12.1899";
        QTest::newRow("last day") << EncodeDate(9999, 12, 31) << "31.12.9999";
    }
    void datesAreDayMonthYearWhateverTheLocale() {
        QFETCH(double, date);
        QFETCH(QString, text);
        // Formatted under both a German and a US default locale to show the default has no effect.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(FormatRemDate(date), text);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(FormatRemDate(date), text);
        // Parsing gives the whole day, so 0.99 past 5 March reads back as 5 March itself.
        QCOMPARE(ParseRemDate(text), std::optional<TDateTime>(std::floor(date)));
    }

    void readsOnlyDayMonthYearDates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<TDateTime>>("date");
        const std::optional<TDateTime> none;
        QTest::newRow("padded") << "05.03.2011" << std::optional(EncodeDate(2011, 3, 5));
        // Single-digit parts and surrounding blanks are accepted.
        QTest::newRow("unpadded, blanks") << " 5.3.2011 " << std::optional(EncodeDate(2011, 3, 5));
        QTest::newRow("dashes") << "2011-03-05" << none;
        QTest::newRow("slashes") << "05/03/2011" << none;
        QTest::newRow("two-digit year") << "05.03.11" << none;
        // Impossible dates are rejected, not rolled over into March.
        QTest::newRow("no such day") << "31.02.2011" << none;
        // Month 13 fails, so month-first input is not read by swapping day and month.
        QTest::newRow("month 13") << "01.13.2011" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("trailing text") << "05.03.2011x" << none;
    }
    void readsOnlyDayMonthYearDates() {
        QFETCH(QString, text);
        QFETCH(std::optional<TDateTime>, date);
        QCOMPARE(ParseRemDate(text), date);
    }

    void timesAreTwelveHourWithTwoDigits_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("text");
        QTest::newRow("evening") << 21 << 5 << "09:05 PM";
        // Hour 0 is written as 12 AM, and hour 12 as 12 PM.
        QTest::newRow("after midnight") << 0 << 30 << "12:30 AM";
        QTest::newRow("quarter past midnight") << 0 << 15 << "12:15 AM";
        QTest::newRow("noon") << 12 << 0 << "12:00 PM";
        QTest::newRow("before noon") << 11 << 59 << "11:59 AM";
        QTest::newRow("after noon") << 13 << 1 << "01:01 PM";
    }
    void timesAreTwelveHourWithTwoDigits() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, text);
        QCOMPARE(FormatRemTime(hour, minute), text);
        // 59.999 seconds still format as the same minute: seconds are cut off, not rounded up.
        QCOMPARE(FormatRemTime(EncodeDate(2011, 3, 5) + EncodeTime(hour, minute, 59, 999)), text);
    }

    // All 1440 minutes of the day must survive a format and parse round trip.
    void everyMinuteOfTheDayReadsBack() {
        for (int hour = 0; hour < 24; ++hour) {
            for (int minute = 0; minute < 60; ++minute) {
                const auto time = ParseRemTime(FormatRemTime(hour, minute));
                QVERIFY(time.has_value());
                QCOMPARE(time->hour, hour);
                QCOMPARE(time->minute, minute);
            }
        }
    }

    void readsTimesBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hour"); // -1: not a time
        QTest::addColumn<int>("minute");
        QTest::newRow("12:15 AM") << "12:15 AM" << 0 << 15;
        QTest::newRow("12:00 PM") << "12:00 PM" << 12 << 0;
        QTest::newRow("lower case, no padding") << "9:05 pm" << 21 << 5;
        // A 24-hour time without a suffix is read as is.
        QTest::newRow("24-hour") << "21:05" << 21 << 5;
        // With AM or PM, only hours 1 to 12 are accepted.
        QTest::newRow("13 PM") << "13:05 PM" << -1 << 0;
        QTest::newRow("0 AM") << "00:05 AM" << -1 << 0;
        QTest::newRow("minute 60") << "12:60 AM" << -1 << 0;
        QTest::newRow("hour 24") << "24:00" << -1 << 0;
        QTest::newRow("empty") << "" << -1 << 0;
        QTest::newRow("words") << "noon" << -1 << 0;
    }
    void readsTimesBack() {
        QFETCH(QString, text);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const auto time = ParseRemTime(text);
        QCOMPARE(time.has_value(), hour >= 0);
        if (time) {
            QCOMPARE(time->hour, hour);
            QCOMPARE(time->minute, minute);
        }
    }

    void cityNamesIgnoreTheCaseOfAToZ_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("paris / Paris") << "paris"
                                       << "Paris" << true;
        QTest::newRow("all capitals") << "PARIS, FRANCE"
                                      << "Paris, France" << true;
        QTest::newRow("another letter") << "Pariss"
                                        << "Paris" << false;
        QTest::newRow("trailing blank") << "Paris "
                                        << "Paris" << false;
        // Only A to Z fold: É and é count as different letters.
        QTest::newRow("accented letters keep their case") << "ÉVORA"
                                                          << "évora" << false;
        QTest::newRow("equal accented") << "Évora"
                                        << "évora" << false;
        // É matches É, and the other letters differ only within A to Z.
        QTest::newRow("same accented") << "Évora"
                                       << "ÉVORA" << true;
    }
    void cityNamesIgnoreTheCaseOfAToZ() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(SameCityName(a, b), same);
        // Checked in both orders so the comparison is symmetric.
        QCOMPARE(SameCityName(b, a), same);
    }

    void headingNamesTimeAndCity() {
        QCOMPARE(ReminderHeading("09:05 PM", "tokyo, japan"), "It is now 09:05 PM in tokyo, japan");
        // A %-placeholder in the inputs stays literal in the result and is not replaced again.
        QCOMPARE(ReminderHeading("%2", "%1"), "It is now %2 in %1");
    }
};

// No QApplication is needed, since no widgets are built.
QTEST_GUILESS_MAIN(TestReminderText)
#include "test_remindertext.moc"
