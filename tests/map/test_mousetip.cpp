#include "dateformat.h"
#include "fakeclock.h"
#include "mousetip.h"

#include <QTest>

namespace {
TCityItem City(const QString& name, int lat, int lon) {
    TCityItem city;
    city.name = name;
    city.lat = lat;
    city.lon = lon;
    return city;
}
} // namespace

class TestMouseTip : public QObject {
    Q_OBJECT
private slots:
    void pointerToDegrees_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("lat");
        QTest::addColumn<int>("lon");
        QTest::newRow("centre, view 0") << 400 << 200 << 0 << 0 << 0;
        QTest::newRow("top left, view 0") << 0 << 0 << 0 << 90 << 180;
        QTest::newRow("bottom right, view 0") << 799 << 399 << 0 << -90 << -180;
        QTest::newRow("left edge, view 1 wraps to 90 E") << 0 << 200 << 1 << 0 << -90;
        QTest::newRow("left edge, view 2 is 20 W") << 0 << 200 << 2 << 0 << 20;
    }
    void pointerToDegrees() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, view);
        QFETCH(int, lat);
        QFETCH(int, lon);
        const PointerPosition p = PointerToLatLon(x, y, 800, MapViewFromSetting(view));
        QCOMPARE(p.latDeg, lat);
        QCOMPARE(p.lonDeg, lon);
    }

    void nearestCity_data() {
        QTest::addColumn<int>("found"); // index, or -1
        QTest::addColumn<int>("lat");
        QTest::addColumn<int>("lon");
        QTest::newRow("distance 15 is found") << 0 << 10 << 5;
        QTest::newRow("distance 16 is not") << -1 << 10 << 6;
        QTest::newRow("the nearest wins") << 1 << 1 << 1;
    }
    void nearestCity() {
        QFETCH(int, found);
        QFETCH(int, lat);
        QFETCH(int, lon);
        std::vector<TCityItem> cities{City("A", lat, lon)};
        if (lat == 1)
            cities = {City("Far", 5, 5), City("Near", 1, 1)};
        const auto result = NearestCity({0, 0}, cities);
        QCOMPARE(result.has_value() ? static_cast<int>(*result) : -1, found);
    }

    void equallyNearEarlierWins() {
        const std::vector<TCityItem> cities{City("First", 3, 0), City("Second", 0, 3)};
        QCOMPARE(NearestCity({0, 0}, cities), std::optional<std::size_t>(0));
    }

    void noWrapAcrossTheDateLine() {
        const std::vector<TCityItem> cities{City("Fiji", 0, -179)};
        QVERIFY(!NearestCity({0, 179}, cities).has_value());
    }

    void tipText_data() {
        QTest::addColumn<bool>("showDate");
        QTest::addColumn<QString>("text");
        QTest::newRow("time only") << false << "Tokyo, Japan\r2:05 PM";
        QTest::newRow("with date") << true << "Tokyo, Japan\rTue 5, 2:05 PM";
    }
    void tipText() {
        QFETCH(bool, showDate);
        QFETCH(QString, text);
        SetCurrentDateLocale(DateLocale::English());
        const double utc = EncodeDate(2024, 3, 5) + EncodeTime(5, 5, 0);
        FakeClock clock(utc, QTimeZone("Europe/Paris")); // the machine is in Paris
        TCityItem tokyo = City("Tokyo, Japan", 36, -140);
        tokyo.tzd = 9.0 / 24;
        QCOMPARE(MouseTipText(tokyo, clock.NowLocal(), showDate), text);
    }
};

QTEST_GUILESS_MAIN(TestMouseTip)
#include "test_mousetip.moc"
