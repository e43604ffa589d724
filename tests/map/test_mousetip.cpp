#include "dateformat.h"
#include "fakeclock.h"
#include "mousetip.h"

#include "sourcedir.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
TCityItem City(const QString& name, double lat, double lon) {
    TCityItem city;
    city.name = name;
    city.lat = lat;
    city.lon = lon;
    return city;
}
} // namespace

Q_DECLARE_METATYPE(std::vector<TCityItem>)

class TestMouseTip : public QObject {
    Q_OBJECT
private slots:
    void pointerToDegrees_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("view");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::newRow("centre, view 0") << 400 << 200 << 0 << 0.0 << 0.0;
        QTest::newRow("top left, view 0") << 0 << 0 << 0 << 90.0 << 180.0;
        QTest::newRow("bottom right, view 0") << 799 << 399 << 0 << -89.55 << -179.55;
        QTest::newRow("left edge, view 1 wraps to 90 E") << 0 << 200 << 1 << 0.0 << -90.0;
        QTest::newRow("left edge, view 2 is 20 W") << 0 << 200 << 2 << 0.0 << 20.0;
        QTest::newRow("between whole degrees") << 401 << 199 << 0 << 0.45 << -0.45;
    }
    void pointerToDegrees() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, view);
        QFETCH(double, lat);
        QFETCH(double, lon);
        const PointerPosition p = PointerToLatLon(x, y, 800, MapViewFromSetting(view));
        QVERIFY(std::abs(p.latDeg - lat) < 1e-9);
        QVERIFY(std::abs(p.lonDeg - lon) < 1e-9);
    }

    // Great-circle distances against published ones: London-Paris 344 km, London-New York
    // 5,570 km, on a sphere of 6,371 km (111.19 km a degree of arc).
    void arcDegrees_data() {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<double>("km");
        QTest::newRow("London-Paris") << 51.5074 << 0.1278 << 48.8566 << -2.3522 << 343.5;
        QTest::newRow("London-New York") << 51.5074 << 0.1278 << 40.7128 << 74.0060 << 5570.2;
        QTest::newRow("across the date line") << 0.0 << 179.5 << 0.0 << -179.5 << 111.19;
    }
    void arcDegrees() {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(double, km);
        const double arc = ArcDegrees(lat1, lon1, lat2, lon2) * 6371.0 * std::numbers::pi / 180;
        QVERIFY2(std::abs(arc - km) < 2.0, qPrintable(QString::number(arc)));
    }

    void nearestCity_data() {
        QTest::addColumn<std::vector<TCityItem>>("cities");
        QTest::addColumn<double>("pointerLat");
        QTest::addColumn<double>("pointerLon");
        QTest::addColumn<int>("found"); // index, or -1
        QTest::newRow("within reach") << std::vector{City("A", 11.9, 0)} << 0.0 << 0.0 << 0;
        QTest::newRow("out of reach") << std::vector{City("A", 12.1, 0)} << 0.0 << 0.0 << -1;
        // At 60 N a degree of longitude is half a degree of arc: 8 degrees east is 4 away,
        // 5 degrees north is 5.
        QTest::newRow("nearest on the globe, not in degrees")
            << std::vector{City("North", 65, 0), City("East", 60, -8)} << 60.0 << 0.0 << 1;
        QTest::newRow("equally near, the earlier wins")
            << std::vector{City("First", 3, 0), City("Second", -3, 0)} << 0.0 << 0.0 << 0;
        QTest::newRow("across the date line")
            << std::vector{City("Fiji", 0.5, -179.5)} << 0.0 << 179.5 << 0;
        QTest::newRow("none") << std::vector<TCityItem>() << 0.0 << 0.0 << -1;
    }
    void nearestCity() {
        QFETCH(std::vector<TCityItem>, cities);
        QFETCH(double, pointerLat);
        QFETCH(double, pointerLon);
        QFETCH(int, found);
        const auto result = NearestCity({pointerLat, pointerLon}, cities);
        QCOMPARE(result.has_value() ? static_cast<int>(*result) : -1, found);
    }

    // Cities a few kilometres apart are told apart by their own pixels at every size.
    void pointingAtACityNamesIt_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("view");
        for (const int width : {800, 1024, 2048})
            for (const int view : {0, 1, 2})
                QTest::addRow("%d, view %d", width, view) << width << view;
    }
    void pointingAtACityNamesIt() {
        QFETCH(int, width);
        QFETCH(int, view);
        const std::vector<TCityItem> cities =
            LoadCityData(SourcePath("/assets/citydata.dat")).cities;
        const MapGeometry g = MapGeometry::For(width, width / 2, MapViewFromSetting(view));
        for (const QString name : {"London, England", "Cambridge, England", "Oxford, England"}) {
            const auto city = std::find_if(cities.begin(), cities.end(),
                                           [&](const TCityItem& c) { return c.name == name; });
            QVERIFY2(city != cities.end(), qPrintable(name));
            const int x = g.LonToX(city->lon);
            const PointerPosition pointer = PointerToLatLon(x == width ? 0 : x, g.LatToY(city->lat),
                                                            width, MapViewFromSetting(view));
            const auto found = NearestCity(pointer, cities);
            QVERIFY(found.has_value());
            QCOMPARE(cities[*found].name, name);
        }
    }

    // The weekday and date tell apart two places at the same clock time either side of
    // the date line; the zone's letters are shown where it has some. Expected values from
    // the tz database: Apia UTC+13 all year (written "+13"), Pago Pago SST, UTC-11;
    // Tokyo JST, UTC+9; St. John's NST, UTC-3:30. Sunrise and sunset of the city's date
    // from PyEphem (sun's centre 50' below an airless horizon), rounded to the minute:
    // 05:53:23 and 18:49:35 in Apia; where the zone is far from the city's meridian the
    // date's sunset comes before its sunrise (St. John's: 02:19:02, then 13:23:23). The
    // daylight is the time the sun is up within the date: 12:56:12 in Apia, and in St.
    // John's the morning's 2:19:02 and the evening's 10:36:37.
    void tipText_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("offsetHours"); // the rule's, when the zone is unknown
        QTest::addColumn<QString>("text");
        QTest::newRow("Apia") << "Pacific/Apia" << 13.0
                              << "Apia, Samoa\rMon 14 Dec, 1:48 PM\rUTC+13:00\rSunrise 05:53, "
                                 "sunset 18:50, daylight 12:56";
        QTest::newRow("Pago Pago") << "Pacific/Pago_Pago" << -11.0
                                   << "Apia, Samoa\rSun 13 Dec, 1:48 PM\rSST, UTC-11:00\rSunrise "
                                      "05:53, sunset 18:50, daylight 12:56";
        QTest::newRow("Tokyo") << "Asia/Tokyo" << 9.0
                               << "Apia, Samoa\rMon 14 Dec, 9:48 AM\rJST, UTC+09:00\rSunrise "
                                  "01:53, sunset 14:50, daylight 12:56";
        QTest::newRow("St. John's") << "America/St_Johns" << -3.5
                                    << "Apia, Samoa\rSun 13 Dec, 9:18 PM\rNST, UTC-03:30\rSunrise "
                                       "13:23, sunset 02:19, daylight 12:56";
        QTest::newRow("no zone, from the rule")
            << "" << -3.5
            << "Apia, Samoa\rSun 13 Dec, 9:18 PM\rUTC-03:30\rSunrise 13:23, sunset 02:19, daylight "
               "12:56";
    }
    void tipText() {
        QFETCH(QString, zone);
        QFETCH(double, offsetHours);
        QFETCH(QString, text);
        SetCurrentDateLocale(DateLocale::English());
        const double utc = EncodeDate(2026, 12, 14) + EncodeTime(0, 48, 0);
        FakeClock clock(utc, QTimeZone("Europe/Paris")); // the machine is in Paris
        TCityItem city = City("Apia, Samoa", -13.83, 171.77);
        city.zone = zone;
        city.tzd = offsetHours / 24;
        QCOMPARE(MouseTipText(city, clock.NowLocal()), text);
    }
};

QTEST_GUILESS_MAIN(TestMouseTip)
#include "test_mousetip.moc"
