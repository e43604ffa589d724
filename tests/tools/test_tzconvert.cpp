// The converter's arithmetic: a time chosen in one city as the time in another.
#include "fakeclock.h"
#include "tzconvert.h"

#include "datelocale.h"

#include <QTest>

namespace {

TCityItem City(const QString& name, double hours, DstRule rule = {}) {
    TCityItem city;
    static_cast<DstRule&>(city) = rule;
    city.name = name;
    city.tzd = hours / 24;
    return city;
}

const TCityItem kTokyo = City("Tokyo, Japan", 9);
const TCityItem kHonolulu = City("Honolulu, Hawaii", -10);
const TCityItem kNewYork = City("New York, New York", -5, {1, 2, 7, 3, 1, 7, 11});
const TCityItem kLondon = City("London, England", 0, {1, 5, 7, 3, 5, 7, 10});
const TCityItem kMumbai = City("Mumbai, India", 5.5);

TDateTime At(int hour, int minute = 0) {
    return EncodeTime(hour, minute, 0);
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
            << july1 << "UTC" << kTokyo << kHonolulu << At(10) << "03:00 PM, Sunday";
        QTest::newRow("east over the date line")
            << july1 << "UTC" << kHonolulu << kTokyo << At(20) << "03:00 PM, Tuesday";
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

    // The chosen time lies on the "from" city's date, whatever the machine's date.
    void theChosenTimeIsOnTheFromCitysDate() {
        const TDateTime fromLocal = EncodeDate(2024, 7, 2) + At(6);
        const TDateTime toLocal = fromLocal - 19 * kOneHour;
        QCOMPARE(ConvertTimeOfDay(At(10), fromLocal, toLocal), EncodeDate(2024, 7, 1) + At(15));
    }
};

QTEST_GUILESS_MAIN(TestTzConvert)
#include "test_tzconvert.moc"
