// The year at a glance: where each month, weekday head and day is drawn.
#include "calendarlayout.h"

#include "datetime.h"

#include <QLocale>
#include <QSet>
#include <QTest>

namespace {

using Kind = CalendarText::Kind;

// Keeps the day cells and counts today's marked cell as a day, so the count equals the month's
// length and days[n] is day n + 1 (days[30] is the 31st).
std::vector<CalendarText> Days(const std::vector<CalendarText>& texts) {
    std::vector<CalendarText> days;
    for (const CalendarText& text : texts) {
        if (text.kind == Kind::Day || text.kind == Kind::Today)
            days.push_back(text);
    }
    return days;
}

// Counts week rows as the distinct y positions of the day cells, since every day of one week
// shares a row.
int WeekRows(const std::vector<CalendarText>& texts) {
    QSet<int> rows;
    for (const CalendarText& day : Days(texts))
        rows.insert(day.y);
    return static_cast<int>(rows.size());
}

// Lays out one month with English names; the default today of 0 is used by every test that does
// not look at the marked day.
std::vector<CalendarText> Month(int month, int year, long long today = 0) {
    return MonthLayout(month, year, today, DateLocale::English());
}

} // namespace

class TestCalendarLayout : public QObject {
    Q_OBJECT

private slots:
    // Covers each leap rule: 2024 divisible by four, 1900 a century not divisible by 400, 2000
    // divisible by 400, and year 4 far back in the same calendar.
    void februaryHasDay29OnlyInLeapYears_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("lastDay");
        QTest::newRow("2024") << 2024 << 29;
        QTest::newRow("2023") << 2023 << 28;
        QTest::newRow("1900") << 1900 << 28;
        QTest::newRow("2000") << 2000 << 29;
        QTest::newRow("4") << 4 << 29;
    }
    void februaryHasDay29OnlyInLeapYears() {
        QFETCH(int, year);
        QFETCH(int, lastDay);
        const std::vector<CalendarText> days = Days(Month(2, year));
        QCOMPARE(int(days.size()), lastDay);
        QCOMPARE(days.back().text, QString::number(lastDay));
    }

    void aLongMonthStartingOnSaturdaySpansSixRows() {
        // 1 March 2025 is a Saturday.
        const std::vector<CalendarText> march = Month(3, 2025);
        QCOMPARE(WeekRows(march), 6);
        // Day x is the column origin 8 + 160 per column, then 10 in and 20 per weekday; March is
        // the third month, so column 2, and Saturday is weekday 6: 8 + 320 + 10 + 120 = 458.
        QCOMPARE(Days(march).front().x, 8 + 2 * 160 + 10 + 6 * 20);
        // Week rows lie 17 apart below the head line at 30 + 2; the 31st, a Monday, ends in row 6,
        // so y = 32 + 102 = 134.
        QCOMPARE(Days(march).back().y, 30 + 2 + 6 * 17);
        // February 2015 starts on a Sunday and fills exactly four rows.
        QCOMPARE(WeekRows(Month(2, 2015)), 4);
    }

    void theFirstMonthIsLaidOutFromTheMargins() {
        // 1 January 2024 is a Monday.
        const std::vector<CalendarText> january = Month(1, 2024);
        QCOMPARE(january[0].kind, Kind::MonthName);
        QCOMPARE(january[0].text, QString("January"));
        // The name sits 2 right of the column origin 8 and 20 above the head line: (10, 12).
        QCOMPARE(QPoint(january[0].x, january[0].y), QPoint(10, 12));
        QStringList heads;
        for (int i = 1; i <= 7; ++i) {
            QCOMPARE(january[i].kind, Kind::WeekdayHead);
            // Heads run Sunday first at 18 + 20 per column, all on the line y = 32.
            QCOMPARE(QPoint(january[i].x, january[i].y), QPoint(18 + (i - 1) * 20, 32));
            heads += january[i].text;
        }
        QCOMPARE(heads, QStringList({"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}));
        const std::vector<CalendarText> days = Days(january);
        // The 1st is a Monday, so column 1 gives x = 38, and the first week row is y = 32 + 17 =
        // 49.
        QCOMPARE(QPoint(days[0].x, days[0].y), QPoint(38, 49));
        QCOMPARE(QPoint(days[5].x, days[5].y), QPoint(138, 49));   // Saturday the 6th
        QCOMPARE(QPoint(days[6].x, days[6].y), QPoint(18, 66));    // Sunday the 7th
        // Rows start on Sundays 7, 14, 21 and 28, so the 31st is in row 5: y = 49 + 4 * 17 = 117,
        // and Wednesday gives x = 18 + 3 * 20 = 78.
        QCOMPARE(QPoint(days[30].x, days[30].y), QPoint(78, 117)); // Wednesday the 31st
    }

    void monthsFillFourColumnsAndThreeRows() {
        const std::vector<CalendarText> december = Month(12, 2024);
        QCOMPARE(QPoint(december[0].x, december[0].y),
                 QPoint(8 + 3 * 160 + 2, 30 + 2 * 140 + 2 - 20));
        const std::vector<CalendarText> may = Month(5, 2024);
        // May opens the second row, so its first head is at column 0 with y = 30 + 140 + 2 = 172.
        QCOMPARE(QPoint(may[1].x, may[1].y), QPoint(18, 30 + 140 + 2));
    }

    void todayIsMarkedOnlyInItsOwnYear() {
        const long long today = DayNumber(EncodeDate(2024, 5, 17));
        std::vector<CalendarText> marked;
        for (const CalendarText& text : YearLayout(2024, today, DateLocale::English())) {
            if (text.kind == Kind::Today)
                marked.push_back(text);
        }
        QCOMPARE(int(marked.size()), 1);
        QCOMPARE(marked[0].text, QString("17"));
        // May 2024 starts on a Wednesday, so the 12th to the 18th form week row 3 and the 17th
        // sits at 172 + 51 = 223.
        QCOMPARE(marked[0].y, 30 + 140 + 2 + 3 * 17); // the third week row of May
        // The same day number passed with another year marks no day.
        for (int year : {2023, 2025}) {
            for (const CalendarText& text : YearLayout(year, today, DateLocale::English()))
                QVERIFY(text.kind != Kind::Today);
        }
    }

    void namesComeFromTheLocale() {
        const DateLocale german = DateLocale::FromQLocale(QLocale(QLocale::German));
        const std::vector<CalendarText> march = MonthLayout(3, 2024, 0, german);
        QCOMPARE(march[0].text, QString::fromUtf8("März"));
        // Heads stay Sunday first in German too; only the names follow the locale.
        QCOMPARE(march[1].text, QString("So"));
        QCOMPARE(march[2].text, QString("Mo"));
    }

    void aYearHasTwelveMonths() {
        int names = 0;
        for (const CalendarText& text : YearLayout(2024, 0, DateLocale::English()))
            names += text.kind == Kind::MonthName ? 1 : 0;
        QCOMPARE(names, 12);
        // 2024 is a leap year, so there are 366 day cells.
        QCOMPARE(int(Days(YearLayout(2024, 0, DateLocale::English())).size()), 366);
    }

    void typedYears_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year"); // 0: refused
        QTest::newRow("1999") << "1999" << 1999;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("9999") << "9999" << 9999;
        // A refused text and a year of 0 both end as 0 through value_or, so this row cannot tell
        // them apart.
        QTest::newRow("0") << "0" << 0;
        // A leading zero is still read as a decimal year.
        QTest::newRow("leading zero") << "019" << 19;
        QTest::newRow("minus") << "-" << 0;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("too large") << "10000" << 0;
        QTest::newRow("letters") << "19a" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("fraction") << "19.5" << 0;
    }
    void typedYears() {
        QFETCH(QString, text);
        QFETCH(int, year);
        QCOMPARE(TypedYear(text).value_or(0), year);
    }

    void steppingStopsAtTheEnds() {
        // Steps stay within 1 to 9999; a step past either end gives no year instead of clamping.
        QCOMPARE(SteppedYear(2024, 1), std::optional<int>(2025));
        QCOMPARE(SteppedYear(2, -1), std::optional<int>(1));
        QCOMPARE(SteppedYear(1, -1), std::nullopt);
        QCOMPARE(SteppedYear(9999, 1), std::nullopt);
    }
};

// Runs without a widget application, since the layout is plain data.
QTEST_GUILESS_MAIN(TestCalendarLayout)
#include "test_calendarlayout.moc"
