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
        QTest::newRow("New York, view 0") << 0 << 74.0 << 41.0 << 603 << 279;
        QTest::newRow("90 W centred in view 1") << 1 << 90.0 << 0.0 << 1024 << 512;
        QTest::newRow("Greenwich in view 1") << 1 << 0.0 << 0.0 << 1536 << 512;
        QTest::newRow("wraps past the right edge, view 1") << 1 << -100.0 << 0.0 << 57 << 512;
        QTest::newRow("160 E centred in view 2") << 2 << -160.0 << 0.0 << 1024 << 512;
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

    void oddSizesRoundTowardZero() {
        const MapGeometry g = MapGeometry::For(801, 401, MapView::Europe);
        QCOMPARE(g.halfW, 400);
        QCOMPARE(g.halfH, 200);
    }

    void viewShifts() {
        QCOMPARE(ViewShiftPixels(MapView::Europe, 2048), 0);
        QCOMPARE(ViewShiftPixels(MapView::America, 2048), 512);
        QCOMPARE(ViewShiftPixels(MapView::Australasia, 2048), 1137);
        QCOMPARE(MapViewFromSetting(7), MapView::Europe);
    }

    void degreesAndRadians() {
        QCOMPARE(DegToRad(0.0), 1e-8);
        QCOMPARE(DegToRad(180.0), std::numbers::pi);
        QCOMPARE(RadToDeg(std::numbers::pi / 2), 90.0);
    }

    void sunPosition_data() {
        QTest::addColumn<double>("utc");
        QTest::addColumn<double>("lonDeg"); // west positive, before the equation of time
        QTest::addColumn<double>("decDeg");
        QTest::newRow("noon UTC, June solstice") << EncodeDate(2026, 6, 21) + 0.5 << 0.0 << 23.4;
        QTest::newRow("18:00 UTC, December") << EncodeDate(2026, 12, 21) + 0.75 << 90.0 << -23.4;
        QTest::newRow("06:00 UTC, March equinox") << EncodeDate(2026, 3, 20) + 0.25 << -90.0 << 0.0;
    }
    void sunPosition() {
        QFETCH(double, utc);
        QFETCH(double, lonDeg);
        QFETCH(double, decDeg);
        const SunPosition sun = ComputeSunPosition(utc);
        QVERIFY2(std::abs(RadToDeg(sun.longitudeRad) - lonDeg) < 0.5,
                 qPrintable(QString::number(RadToDeg(sun.longitudeRad))));
        QVERIFY2(std::abs(RadToDeg(sun.declinationRad) - decDeg) < 1.5,
                 qPrintable(QString::number(RadToDeg(sun.declinationRad))));
    }

    void greatCircle_data() {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<double>("lon0");
        QTest::addColumn<double>("lat0");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        const double q = std::numbers::pi / 2;
        QTest::newRow("north from the equator") << q / 2 << 0.0 << 0.0 << 0.0 << q / 2 << 0.0;
        QTest::newRow("east of Greenwich is west-negative") << q << q << 0.0 << 0.0 << 0.0 << -q;
        QTest::newRow("west of Greenwich") << q << 3 * q << 0.0 << 0.0 << 0.0 << q;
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
