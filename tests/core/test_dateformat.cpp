/*
 * Checks that FormatDateTime turns a moment into text by pattern, that PatternFromQtFormat
 * rewrites Qt format strings into that pattern language, and that DateLocale::FromQLocale carries
 * a Qt locale's names into the patterns. A moment is a day number plus a fraction for the time of
 * day, built by adding EncodeDate and EncodeTime. The data functions fill QTest tables, and each
 * test function runs once per row. initTestCase fixes the current locale first, so rows that pass
 * no locale read English names.
 */
#include "dateformat.h"

#include <QLocale>
#include <QTest>

class TestDateFormat : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any row. The two-argument FormatDateTime uses the current locale, so
    // English names and US-style short forms in the expected strings do not depend on the
    // machine's locale.
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    void patterns_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // Tuesday 5 March 2024, 19:30:07 and Sunday 7 April 2024, 00:05:09
        const double evening = EncodeDate(2024, 3, 5) + EncodeTime(19, 30, 7);
        // Despite its name this moment is 00:05:09. It is hour 0, which the 12-hour rows show as
        // 12 AM.
        const double midnight = EncodeDate(2024, 4, 7) + EncodeTime(0, 5, 9);
        // Exactly 12:00 is the edge case on the other side: the 12-hour clock shows it as 12 with
        // PM.
        const double noon = EncodeDate(2024, 4, 7) + EncodeTime(12, 0, 0);
        QTest::newRow("map 12-hour") << "hh:mm AM/PM" << evening << "07:30 PM";
        QTest::newRow("map 24-hour") << "HH:mm" << evening << "19:30";
        QTest::newRow("midnight hour is 12") << "hh:mm AM/PM" << midnight << "12:05 AM";
        QTest::newRow("noon is PM") << "hh:mm AM/PM" << noon << "12:00 PM";
        QTest::newRow("24-hour midnight") << "HH:mm" << midnight << "00:05";
        // A lowercase marker gives a lowercase am or pm. A single h is not padded, so 19:30
        // becomes "7:30".
        QTest::newRow("lower am/pm") << "h:nn am/pm" << evening << "7:30 pm";
        QTest::newRow("map label with date")
            << "ddd d, hh:mm AM/PM" << evening << "Tue 5, 07:30 PM";
        // "t" and "tt" expand to the locale's short and long time, and "ddddd" and "dddddd" to its
        // short and long date. The English results are shown here.
        QTest::newRow("short time") << "t" << evening << "7:30 PM";
        QTest::newRow("long time") << "tt" << evening << "7:30:07 PM";
        QTest::newRow("long date") << "dddddd" << evening << "Tuesday, March 5, 2024";
        QTest::newRow("short date") << "ddddd" << evening << "3/5/2024";
        QTest::newRow("tip with date") << "ddd d, t" << midnight << "Sun 7, 12:05 AM";
        QTest::newRow("balloon 24-hour") << "hh:nn" << evening << "19:30";
        QTest::newRow("clock date") << "ddd, dd MMM, yyyy" << midnight << "Sun, 07 Apr, 2024";
        QTest::newRow("list date") << "ddd, d MMM yyyy" << midnight << "Sun, 7 Apr 2024";
        QTest::newRow("reminder date") << "dd mmmm yyyy" << evening << "05 March 2024";
        QTest::newRow("month number") << "d.m.yy" << evening << "5.3.24";
        QTest::newRow("mm after an hour is the minute") << "hh mm" << evening << "19 30";
        QTest::newRow("mm without an hour is the month") << "dd/mm" << evening << "05/03";
        QTest::newRow("seconds") << "nn:ss" << midnight << "05:09";
        QTest::newRow("other characters copied") << "[d] - x!" << evening << "[5] - x!";
        // Both double and single quotes mark literal text. The quote characters are dropped from
        // the output.
        QTest::newRow("quoted text is literal") << "\"day\" d 'at' h" << evening << "day 5 at 19";
        // Found by fuzzing: a moment far outside the calendar once overflowed a cast.
        QTest::newRow("moment 1e300") << "yyyy-mm-dd hh:nn" << 1e300 << "9999-12-31 23:59";
        // The negative extreme clamps to the first day of the calendar, just as 1e300 clamps to
        // the last.
        QTest::newRow("moment -1e300") << "yyyy-mm-dd" << -1e300 << "0001-01-01";
    }
    void patterns() {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(FormatDateTime(pattern, value), expected);
    }

    // Qt tokens map onto this pattern language: mm becomes nn, MMMM becomes mmmm, AP becomes AM/PM
    // and HH becomes hh. Single-quoted Qt literals become double-quoted.
    void qtFormats_data() {
        QTest::addColumn<QString>("qtFormat");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("US short time") << "h:mm AP"
                                       << "h:nn AM/PM";
        // Qt's zone token t is dropped together with the space before it. In these patterns a t
        // would mean the short time instead.
        QTest::newRow("US long time with zone") << "h:mm:ss AP t"
                                                << "h:nn:ss AM/PM";
        QTest::newRow("24-hour") << "HH:mm"
                                 << "hh:nn";
        QTest::newRow("US long date") << "dddd, MMMM d, yyyy"
                                      << "dddd, mmmm d, yyyy";
        QTest::newRow("quoted literal") << "d 'de' MMMM 'de' yyyy"
                                        << "d \"de\" mmmm \"de\" yyyy";
        // In Qt, a doubled apostrophe is a literal apostrophe. Here it is written as a quoted
        // apostrophe: "'".
        QTest::newRow("escaped quote") << "h''mm"
                                       << "h\"'\"nn";
    }
    void qtFormats() {
        QFETCH(QString, qtFormat);
        QFETCH(QString, pattern);
        QCOMPARE(PatternFromQtFormat(qtFormat), pattern);
    }

    // The names and formats of another language reach the patterns.
    void localeFromQLocale() {
        // The locale is passed explicitly to the three-argument FormatDateTime, so the English
        // locale set in initTestCase plays no part.
        const DateLocale german =
            DateLocale::FromQLocale(QLocale(QLocale::German, QLocale::Germany));
        const double t = EncodeDate(2024, 3, 5) + EncodeTime(19, 30, 0);
        QCOMPARE(FormatDateTime("dddd d. mmmm", t, german), QString("Dienstag 5. März"));
        // The German short time comes out as 24-hour without a marker, unlike the English "7:30
        // PM".
        QCOMPARE(FormatDateTime("t", t, german), QString("19:30"));
    }
};

QTEST_GUILESS_MAIN(TestDateFormat)
#include "test_dateformat.moc"
