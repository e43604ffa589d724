/*
 * Checks the map projection and the sun's geometry: where a longitude and latitude land in pixels
 * for each map view, how far each view shifts the map, degree and radian conversion, the sub-solar
 * point and equation of time against ephemeris values, the sun's altitude at a place, and points
 * along a great circle. Longitudes are positive west throughout, so 180 sits on the left edge,
 * -180 on the right, and going east from Greenwich makes a longitude negative. The data-driven
 * tests each pair a _data table with a QFETCH body.
 */
#include "projection.h"
#include "sun.h"

#include <QTest>

#include <numbers>

class TestProjection : public QObject {
    Q_OBJECT
private slots:
    void lonLatToPixels_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("lat");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // 2048 x 1024: 1024 / 180 pixels per degree
        QTest::newRow("Greenwich, view 0") << 0 << 0.0 << 0.0 << 1024 << 512;
        QTest::newRow("180 is the left edge") << 0 << 180.0 << 90.0 << 0 << 0;
        QTest::newRow("-180 is the right edge") << 0 << -180.0 << -90.0 << 2048 << 1024;
        // At 1024/180 pixels a degree, 74 W is about 421 pixels left of the centre, giving 603,
        // and 41 N about 233 pixels above it, giving 279.
        QTest::newRow("New York, view 0") << 0 << 74.0 << 41.0 << 603 << 279;
        QTest::newRow("90 W centred in view 1") << 1 << 90.0 << 0.0 << 1024 << 512;
        // View 1 shifts the map by 512 pixels, 90 degrees at this width, so Greenwich moves from
        // 1024 to 1536.
        QTest::newRow("Greenwich in view 1") << 1 << 0.0 << 0.0 << 1536 << 512;
        // 100 E lands at about 1024 + 512 + 569 = 2105, past the 2048-pixel width, and wraps to
        // 57.
        QTest::newRow("wraps past the right edge, view 1") << 1 << -100.0 << 0.0 << 57 << 512;
        QTest::newRow("160 E centred in view 2") << 2 << -160.0 << 0.0 << 1024 << 512;
        // View 2's shift of about 200 degrees puts Greenwich near 1024 + 1138, which wraps by 2048
        // to 114.
        QTest::newRow("Greenwich in view 2") << 2 << 0.0 << 0.0 << 114 << 512;
    }
    void lonLatToPixels() {
        QFETCH(int, view);
        QFETCH(double, lon);
        QFETCH(double, lat);
        QFETCH(int, x);
        QFETCH(int, y);
        const MapGeometry g = MapGeometry::For(2048, 1024, MapViewFromSetting(view));
        QCOMPARE(g.LonToX(lon), x);
        QCOMPARE(g.LatToY(lat), y);
    }

    // An odd width or height loses its last pixel when halved: 801 gives 400, 401 gives 200.
    void oddSizesRoundTowardZero() {
        const MapGeometry g = MapGeometry::For(801, 401, MapView::Europe);
        QCOMPARE(g.halfW, 400);
        QCOMPARE(g.halfH, 200);
    }

    void viewShifts() {
        QCOMPARE(ViewShiftPixels(MapView::Europe, 2048), 0);
        QCOMPARE(ViewShiftPixels(MapView::America, 2048), 512);
        // 1137 pixels is about 200 degrees at 2048/360 pixels a degree, cut down to a whole pixel.
        QCOMPARE(ViewShiftPixels(MapView::Australasia, 2048), 1137);
        // A setting outside the known views falls back to Europe.
        QCOMPARE(MapViewFromSetting(7), MapView::Europe);
    }

    void degreesAndRadians() {
        QCOMPARE(DegToRad(0.0), 1e-8);
        QCOMPARE(DegToRad(180.0), std::numbers::pi);
        QCOMPARE(RadToDeg(std::numbers::pi / 2), 90.0);
    }

    // Reference values from an independent ephemeris (PyEphem 4.1.4: apparent place of
    // date; sub-solar longitude from the sun's right ascension and the sidereal time).
    void sunPosition_data() {
        QTest::addColumn<double>("utc");
        QTest::addColumn<double>("decDeg");
        QTest::addColumn<double>("lonEastDeg");
        QTest::addColumn<double>("equationMinutes");
        const auto at = [](int y, int mo, int d, int h, int mi) {
            return EncodeDate(y, mo, d) + EncodeTime(h, mi, 0, 0);
        };
        QTest::newRow("March equinox 2024")
            << at(2024, 3, 20, 3, 6) << 0.0000 << 135.3565 << -7.426;
        QTest::newRow("June solstice 2024")
            << at(2024, 6, 20, 20, 51) << 23.4376 << -132.3057 << -1.777;
        QTest::newRow("early November: sun west of Greenwich at noon")
            << at(2026, 11, 3, 12, 0) << -15.1516 << -4.1118 << 16.447;
        QTest::newRow("mid February: sun east of Greenwich at noon")
            << at(2027, 2, 11, 12, 0) << -14.0047 << 3.5496 << -14.199;
        QTest::newRow("June solstice noon 2026")
            << at(2026, 6, 21, 12, 0) << 23.4388 << 0.4543 << -1.817;
        QTest::newRow("December 18:00") << at(2026, 12, 21, 18, 0) << -23.4374 << -90.4554 << 1.822;
        QTest::newRow("near the date line")
            << at(2030, 9, 1, 0, 0) << 8.3334 << -179.9607 << -0.157;
    }
    void sunPosition() {
        QFETCH(double, utc);
        QFETCH(double, decDeg);
        QFETCH(double, lonEastDeg);
        QFETCH(double, equationMinutes);
        const SunPosition sun = ComputeSunPosition(utc);
        // The returned longitude is positive west, so it is compared with the negated east
        // reference and must stay in (-180, 180].
        const double lonWest = RadToDeg(sun.longitudeRad);
        QVERIFY(lonWest > -180 && lonWest <= 180);
        // The tolerances are 0.015 degrees of longitude, 0.01 degrees of declination and 0.05
        // minutes of the equation of time.
        QVERIFY2(std::abs(lonWest + lonEastDeg) < 0.015, qPrintable(QString::number(-lonWest)));
        QVERIFY2(std::abs(RadToDeg(sun.declinationRad) - decDeg) < 0.01,
                 qPrintable(QString::number(RadToDeg(sun.declinationRad))));
        QVERIFY2(std::abs(EquationOfTimeMinutes(utc) - equationMinutes) < 0.05,
                 qPrintable(QString::number(EquationOfTimeMinutes(utc))));
    }

    void sunAltitude_data() {
        QTest::addColumn<double>("latDeg");
        QTest::addColumn<double>("lonWestDeg");
        QTest::addColumn<double>("altitudeDeg");
        QTest::newRow("under the sun") << 10.0 << 20.0 << 90.0;
        QTest::newRow("opposite") << -10.0 << -160.0 << -90.0;
        // A point 90 degrees of longitude from the sub-solar point on the equator has the sun
        // exactly on its horizon.
        QTest::newRow("a quarter round") << 0.0 << 110.0 << 0.0;
        // At the north pole the sun's altitude equals its declination, 10 degrees.
        QTest::newRow("pole") << 90.0 << 0.0 << 10.0;
    }
    void sunAltitude() {
        QFETCH(double, latDeg);
        QFETCH(double, lonWestDeg);
        QFETCH(double, altitudeDeg);
        // Every row uses the same sun, overhead at 10 N and 20 W, so the expected altitudes follow
        // from the geometry alone.
        const SunPosition sun{DegToRad(10.0), DegToRad(20.0)};
        QVERIFY(std::abs(SunAltitudeDeg(sun, latDeg, lonWestDeg) - altitudeDeg) < 1e-6);
    }

    void greatCircle_data() {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<double>("lon0");
        QTest::addColumn<double>("lat0");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // q is a quarter turn, so q / 2 is 45 degrees of arc.
        const double q = std::numbers::pi / 2;
        QTest::newRow("north from the equator") << q / 2 << 0.0 << 0.0 << 0.0 << q / 2 << 0.0;
        QTest::newRow("east of Greenwich is west-negative") << q << q << 0.0 << 0.0 << 0.0 << -q;
        QTest::newRow("west of Greenwich") << q << 3 * q << 0.0 << 0.0 << 0.0 << q;
        // Going 225 degrees north from the equator crosses the pole and comes down the far
        // meridian to 45 S at longitude pi.
        QTest::newRow("past pi goes the other way")
            << 2.5 * q << 0.0 << 0.0 << 0.0 << -q / 2 << std::numbers::pi;
        QTest::newRow("wraps past -180")
            << q << q << -2.0 << 0.0 << 0.0 << -2.0 - q + 2 * std::numbers::pi;
    }
    void greatCircle() {
        QFETCH(double, distance);
        QFETCH(double, azimuth);
        QFETCH(double, lon0);
        QFETCH(double, lat0);
        QFETCH(double, lat);
        QFETCH(double, lon);
        const LatLonRad p = GreatCirclePoint(distance, azimuth, lon0, lat0);
        QVERIFY2(std::abs(p.lat - lat) < 1e-4, qPrintable(QString::number(p.lat)));
        QVERIFY2(std::abs(p.lon - lon) < 1e-4, qPrintable(QString::number(p.lon)));
    }
};

QTEST_GUILESS_MAIN(TestProjection)
#include "test_projection.moc"
