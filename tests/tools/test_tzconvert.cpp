// The converter's arithmetic: a time chosen in one city as the time in another.
#include "fakeclock.h"
#include "tzconvert.h"

#include "dateformat.h"
#include "datelocale.h"

#include <QTest>

namespace {

TCityItem City(const QString& name, double hours, DstRule rule = {}, const QString& zone = {}) {
    TCityItem city;
    static_cast<DstRule&>(city) = rule;
    city.name = name;
    city.tzd = hours / 24;
    city.zone = zone;
    return city;
}

TCityItem ZoneCity(const QString& zone) {
    return City(zone, 0, {}, zone);
}

const TCityItem kTokyo = City("Tokyo, Japan", 9);
const TCityItem kHonolulu = City("Honolulu, Hawaii", -10);
const TCityItem kNewYork = City("New York, New York", -5, {1, 2, 7, 3, 1, 7, 11});
const TCityItem kLondon = City("London, England", 0, {1, 5, 7, 3, 5, 7, 10});
const TCityItem kMumbai = City("Mumbai, India", 5.5);

TDateTime At(int hour, int minute = 0) {
    return EncodeTime(hour, minute, 0);
}

TDateTime On(int year, int month, int day, int hour, int minute = 0) {
    return EncodeDate(year, month, day) + At(hour, minute);
}

} // namespace

Q_DECLARE_METATYPE(TCityItem)

class TestTzConvert : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    void conversions_data() {
        QTest::addColumn<TDateTime>("utcNow");
        QTest::addColumn<QString>("machineZone");
        QTest::addColumn<TCityItem>("from");
        QTest::addColumn<TCityItem>("to");
        QTest::addColumn<TDateTime>("chosen");
        QTest::addColumn<QString>("expected");
        // 1 July 2024 12:00 UTC: Monday 21:00 in Tokyo, Monday 02:00 in Honolulu.
        const TDateTime july1 = EncodeDate(2024, 7, 1) + 0.5;
        QTest::newRow("west over the date line")
            << july1 << "UTC" << kTokyo << kHonolulu << At(10) << "03:00 PM, Sunday 30 June 2024";
        QTest::newRow("east over the date line")
            << july1 << "UTC" << kHonolulu << kTokyo << At(20) << "03:00 PM, Tuesday 2 July 2024";
        QTest::newRow("same day") << july1 << "UTC" << kTokyo << kHonolulu << At(23, 30)
                                  << "04:30 AM";
        QTest::newRow("half hours") << july1 << "UTC" << kLondon << kMumbai << At(9) << "01:30 PM";
        QTest::newRow("both on summer time")
            << july1 << "UTC" << kNewYork << kLondon << At(9) << "02:00 PM";
        // 30 October 2024: London is back on winter time, New York not yet.
        const TDateTime october30 = EncodeDate(2024, 10, 30) + 0.5;
        QTest::newRow("one on summer time")
            << october30 << "UTC" << kNewYork << kLondon << At(9) << "01:00 PM";
        QTest::newRow("the machine's zone plays no part")
            << october30 << "Australia/Adelaide" << kNewYork << kLondon << At(9) << "01:00 PM";
        QTest::newRow("one city") << july1 << "Asia/Tokyo" << kMumbai << kMumbai << At(7, 45)
                                  << "07:45 AM";
    }
    void conversions() {
        QFETCH(TDateTime, utcNow);
        QFETCH(QString, machineZone);
        QFETCH(TCityItem, from);
        QFETCH(TCityItem, to);
        QFETCH(TDateTime, chosen);
        QFETCH(QString, expected);
        FakeClock clock(utcNow, QTimeZone(machineZone.toUtf8()));
        QCOMPARE(ConvertCityTime(chosen, &from, &to, Now()), expected);
    }

    void anUnknownCityGivesNothing() {
        FakeClock clock(EncodeDate(2024, 7, 1));
        QCOMPARE(ConvertCityTime(At(9), &kTokyo, nullptr, Now()), QString());
        QCOMPARE(ConvertCityTime(At(9), nullptr, &kTokyo, Now()), QString());
    }

    // The chosen time lies on the "from" city's date, whatever the machine's date: at
    // 21:00 UTC on 1 July it is already 2 July in Tokyo.
    void theChosenTimeIsOnTheFromCitysDate() {
        FakeClock clock(EncodeDate(2024, 7, 1) + At(21), QTimeZone("UTC"));
        QCOMPARE(ConvertCityTime(At(10), &kTokyo, &kHonolulu, Now()),
                 QString("03:00 PM, Monday 1 July 2024"));
    }

    // Expected values from Python's zoneinfo (datetime(..., tzinfo=ZoneInfo(from),
    // fold=0).astimezone(ZoneInfo(to))), typed in here: a conversion uses the offsets of
    // the chosen date, not those of today.
    void acrossAClockChange_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<TDateTime>("chosen");
        QTest::addColumn<TDateTime>("expected");
        QTest::addColumn<int>("kind");
        const QString newYork = "America/New_York", london = "Europe/London";
        const QString sydney = "Australia/Sydney";
        const int unique = int(LocalTimeKind::Unique);
        QTest::newRow("New York before its change")
            << newYork << london << On(2027, 3, 10, 9) << On(2027, 3, 10, 14) << unique;
        QTest::newRow("New York after its change")
            << newYork << london << On(2027, 3, 20, 9) << On(2027, 3, 20, 13) << unique;
        QTest::newRow("Sydney before April's change")
            << sydney << newYork << On(2027, 4, 3, 9) << On(2027, 4, 2, 18) << unique;
        QTest::newRow("Sydney after April's change")
            << sydney << newYork << On(2027, 4, 5, 9) << On(2027, 4, 4, 19) << unique;
        QTest::newRow("into Sydney's summer time")
            << london << sydney << On(2027, 3, 20, 20) << On(2027, 3, 21, 7) << unique;
        // Skipped times keep the offset before the gap (zoneinfo's fold=0).
        QTest::newRow("New York's gap") << newYork << london << On(2027, 3, 14, 2, 30)
                                        << On(2027, 3, 14, 7, 30) << int(LocalTimeKind::Skipped);
        QTest::newRow("London's gap") << london << sydney << On(2027, 3, 28, 1, 30)
                                      << On(2027, 3, 28, 12, 30) << int(LocalTimeKind::Skipped);
        // Repeated times are their first occurrence (zoneinfo's fold=0).
        QTest::newRow("New York's repeated hour")
            << newYork << london << On(2027, 11, 7, 1, 30) << On(2027, 11, 7, 5, 30)
            << int(LocalTimeKind::Repeated);
        QTest::newRow("Sydney's repeated hour")
            << sydney << london << On(2027, 4, 4, 2, 30) << On(2027, 4, 3, 16, 30)
            << int(LocalTimeKind::Repeated);
        QTest::newRow("just after the repeated hour")
            << newYork << london << On(2027, 11, 7, 2, 0) << On(2027, 11, 7, 7, 0) << unique;
    }
    void acrossAClockChange() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(TDateTime, chosen);
        QFETCH(TDateTime, expected);
        QFETCH(int, kind);
        const Conversion conversion = ConvertCityDateTime(ZoneCity(from), ZoneCity(to), chosen);
        QCOMPARE(FormatDateTime("yyyy-mm-dd hh:nn", conversion.to),
                 FormatDateTime("yyyy-mm-dd hh:nn", expected));
        QCOMPARE(int(conversion.kind), kind);
        QCOMPARE(ConversionNote(conversion).isEmpty(), kind == int(LocalTimeKind::Unique));
    }

    // A city without a zone changes its clock at the start of the rule's first and
    // after its last day: the same answers for a skipped and a repeated time.
    void aCityWithItsOwnRuleSkipsAndRepeatsToo() {
        // New York's rule of this file: from the second Sunday of March, 14 March 2027.
        const Conversion skipped = ConvertCityDateTime(kNewYork, kLondon, On(2027, 3, 14, 0, 30));
        QCOMPARE(int(skipped.kind), int(LocalTimeKind::Skipped));
        QCOMPARE(FormatDateTime("hh:nn", skipped.from), QString("01:30"));
        QCOMPARE(ConversionNote(skipped),
                 QString("The clocks go forward over 12:30 AM on that day; converted as "
                         "01:30 AM."));
        // Until the first Sunday of November, 7 November 2027, taken whole.
        const Conversion repeated = ConvertCityDateTime(kNewYork, kLondon, On(2027, 11, 8, 0, 30));
        QCOMPARE(int(repeated.kind), int(LocalTimeKind::Repeated));
        QCOMPARE(FormatDateTime("hh:nn", repeated.to), QString("04:30"));
    }

    void theDateIsShownWhenItDiffers() {
        const Conversion sameDay = ConvertCityDateTime(
            ZoneCity("America/New_York"), ZoneCity("Europe/London"), On(2027, 3, 10, 9));
        QCOMPARE(ConvertedTimeText(sameDay), QString("02:00 PM"));
        const Conversion dayBefore = ConvertCityDateTime(
            ZoneCity("Australia/Sydney"), ZoneCity("America/New_York"), On(2027, 4, 5, 9));
        QCOMPARE(ConvertedTimeText(dayBefore), QString("07:00 PM, Sunday 4 April 2027"));
    }
};

QTEST_GUILESS_MAIN(TestTzConvert)
#include "test_tzconvert.moc"
