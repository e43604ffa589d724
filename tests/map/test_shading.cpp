/*
 * Tests day and night shading: the twilight mask DrawTwilightMask paints for a sun position, the
 * band pen and night flood fill it is made with, and ShadedMapRenderer, which blends a day and a
 * night image through it. Mask tests read cells of kNight, kBand or kDay and compare them with
 * geometry worked out here: pixel distance to a segment, connected night area, or the sun's
 * altitude from reference sub-solar points. Renderer tests use flat JPEGs written once in
 * initTestCase and a FakeClock moment, and check sample pixels, CacheBuilds counts and failure
 * reasons.
 */
#include "fakeclock.h"
#include "hsl.h"
#include "mapfixtures.h"
#include "shading.h"
#include "sourcedir.h"
#include "twilight.h"

#include <QLine>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <numbers>

namespace {

const QColor kDay(200, 160, 120);
const QColor kNight(10, 20, 60);

// The hour is added as a fraction of a day: hour 12 adds 0.5, hour 3 adds 0.125.
double Utc(int y, int m, int d, int h) {
    return EncodeDate(y, m, d) + h / 24.0;
}

// Counts the mask's night pixels reachable from (x, y) through night pixels: the whole
// night side when it is one area.
int ConnectedNight(const TwilightMask& mask, int x, int y) {
    // One seen flag per cell in row-major order; the explicit stack needs no recursion however
    // large the area.
    std::vector<bool> seen(static_cast<std::size_t>(mask.Width() * mask.Height()));
    std::vector<QPoint> stack{{x, y}};
    int count = 0;
    while (!stack.empty()) {
        QPoint p = stack.back();
        stack.pop_back();
        // The map is a cylinder: the night side may run off one side edge and on at the other.
        p.setX((p.x() + mask.Width()) % mask.Width());
        // Adding the width before the modulo turns x = -1 into Width - 1; rows do not wrap, so
        // cells above or below the mask are dropped.
        if (p.y() < 0 || p.y() >= mask.Height())
            continue;
        const auto i = static_cast<std::size_t>(p.y() * mask.Width() + p.x());
        if (seen[i] || mask.At(p.x(), p.y()) != TwilightMask::kNight)
            continue;
        seen[i] = true;
        ++count;
        // Neighbours are pushed unchecked; wrap and range are handled when each is popped.
        stack.insert(
            stack.end(),
            {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}});
    }
    return count;
}

// The distance from a point to a line segment, as geometry has it.
double DistanceToSegment(QPointF p, const QLineF& segment) {
    // Projects p onto the segment and clamps t to 0..1, so points past an end measure to that end:
    // for (0, 0) to (10, 0) and p = (15, 3), t = 1.5 clamps to 1 and the distance is the square
    // root of 34, about 5.83. A zero-length segment gives t = 0, the distance to its one point.
    const QPointF d = segment.p2() - segment.p1();
    const double lengthSquared = QPointF::dotProduct(d, d);
    const double t =
        lengthSquared > 0
            ? std::clamp(QPointF::dotProduct(p - segment.p1(), d) / lengthSquared, 0.0, 1.0)
            : 0.0;
    return QLineF(p, segment.p1() + t * d).length();
}

} // namespace

class TestShading : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Paths of the flat JPEGs in dir_, set in initTestCase and read by every renderer test.
    QString day_;
    QString night_;

private slots:
    void initTestCase() {
        day_ = dir_.filePath("day.jpg");
        night_ = dir_.filePath("night.jpg");
        WriteSolidJpeg(day_, 2048, 1024, kDay);
        WriteSolidJpeg(night_, 2048, 1024, kNight);
    }

    // The night side is black, the band exactly gray, the day side white, and every
    // night pixel belongs to one area, whatever the season and hour.
    void maskIsDayBandAndOneNight_data() {
        QTest::addColumn<double>("utc");
        QTest::newRow("June solstice noon") << Utc(2026, 6, 21, 12);
        QTest::newRow("December solstice 03:00") << Utc(2026, 12, 21, 3);
        QTest::newRow("March equinox 18:00") << Utc(2026, 3, 20, 18);
        QTest::newRow("September equinox 00:00") << Utc(2026, 9, 23, 0);
        QTest::newRow("sun over the map's middle") << Utc(2026, 10, 1, 12);
    }
    void maskIsDayBandAndOneNight() {
        QFETCH(double, utc);
        const MapGeometry g = MapGeometry::For(2048, 1024, MapView::Europe);
        const SunPosition sun = ComputeSunPosition(utc);
        // Map row y is mask row y + kMargin, as the sun check below uses; row 542 is the middle of
        // the 1084 rows.
        TwilightMask mask(2048, 1084);
        DrawTwilightMask(mask, g, sun);
        int night = 0, band = 0, day = 0, firstNight = -1;
        for (int y = 0; y < mask.Height(); ++y)
            for (int x = 0; x < mask.Width(); ++x) {
                const auto v = mask.At(x, y);
                QVERIFY(v == TwilightMask::kNight || v == TwilightMask::kBand ||
                        v == TwilightMask::kDay);
                night += v == TwilightMask::kNight;
                band += v == TwilightMask::kBand;
                day += v == TwilightMask::kDay;
                if (v == TwilightMask::kNight && firstNight < 0)
                    firstNight = y * mask.Width() + x;
            }
        // The mask has 2,220,032 cells; at 24 pixels across, a band 2000 to 4500 long covers
        // 48,000 to 108,000 of them.
        QVERIFY(night > 700'000 && day > 700'000);
        QVERIFY(band > 40'000 && band < 110'000); // 24 pixels along 2000 to 4500 pixels
        // firstNight is a row-major index, so % 2048 and / 2048 give back its column and row; the
        // fill from it reaches every night cell only if night is one area.
        QCOMPARE(ConnectedNight(mask, firstNight % 2048, firstNight / 2048), night);
        const int sunX = g.LonToX(RadToDeg(sun.longitudeRad));
        const int sunY = g.LatToY(RadToDeg(sun.declinationRad)) + TwilightMask::kMargin;
        // The sub-solar point must be day and its antipode night: 1024 columns further round, the
        // row mirrored about 542. The clamp keeps the sun's column inside 0..2047.
        QCOMPARE(mask.At(std::clamp(sunX, 0, 2047), sunY), TwilightMask::kDay);
        QCOMPARE(mask.At((sunX + 1024) % 2048, 2 * 542 - sunY), TwilightMask::kNight);
    }

    // Outside the band, the mask's day and night agree with the sun's altitude computed
    // from sub-solar points of an independent ephemeris (PyEphem 4.1.4): night where the
    // sun's centre is below -0.833 degrees, as sunrise and sunset tables have it.
    void dayAndNightAgreeWithTheSun_data() {
        QTest::addColumn<double>("utc");
        QTest::addColumn<double>("decDeg");
        QTest::addColumn<double>("lonEastDeg");
        QTest::newRow("March equinox 18:00") << Utc(2026, 3, 20, 18) << 0.0534 << -88.1617;
        QTest::newRow("September equinox 00:00") << Utc(2026, 9, 23, 0) << 0.0014 << 178.1372;
        QTest::newRow("June solstice noon") << Utc(2026, 6, 21, 12) << 23.4388 << 0.4543;
        QTest::newRow("December solstice 03:00") << Utc(2026, 12, 21, 3) << -23.4346 << 134.4718;
        QTest::newRow("November, equation of time +16 min")
            << Utc(2026, 11, 3, 12) << -15.1516 << -4.1118;
        QTest::newRow("February, equation of time -14 min")
            << Utc(2027, 2, 11, 6) << -14.0862 << 93.5518;
        QTest::newRow("sun over the map's middle") << Utc(2026, 10, 1, 12) << -3.3036 << -2.5862;
    }
    void dayAndNightAgreeWithTheSun() {
        QFETCH(double, utc);
        QFETCH(double, decDeg);
        QFETCH(double, lonEastDeg);
        const MapGeometry g = MapGeometry::For(2048, 1024, MapView::Europe);
        TwilightMask mask(2048, 1084);
        DrawTwilightMask(mask, g, ComputeSunPosition(utc));
        // The table's east longitude is negated because longitudes here count west, as lonWest
        // shows.
        const SunPosition reference{DegToRad(decDeg), DegToRad(-lonEastDeg)};
        int agree = 0, sampled = 0;
        // Every third pixel from 1 gives 683 columns by 341 rows, 232,903 points before band cells
        // are skipped.
        for (int y = 1; y < 1024; y += 3) {
            for (int x = 1; x < 2048; x += 3) {
                const auto v = mask.At(x, y + TwilightMask::kMargin);
                if (v == TwilightMask::kBand)
                    continue;
                // Inverts the geometry from pixel to latitude and west longitude, then asks
                // whether the reference sun is below the sunset altitude there.
                const double lat = (g.halfH - y) / g.scaleY;
                const double lonWest = (g.halfW - x) / g.scaleX;
                const bool night = SunAltitudeDeg(reference, lat, lonWest) < kSunsetAltitudeDeg;
                ++sampled;
                agree += night == (v == TwilightMask::kNight);
            }
        }
        const double share = double(agree) / sampled;
        qInfo("%d of %d sampled points outside the band agree (%.3f %%)", agree, sampled,
              100.0 * share);
        // 99.95 per cent of about 230,000 points lets little more than 100 disagree.
        QVERIFY2(share >= 0.9995,
                 qPrintable(QStringLiteral("%1 of %2 agree").arg(agree).arg(sampled)));
    }

    // A fresh mask reads as day off the stroke. Pixel centres sit at y + 0.5, so rows 38 to 61 lie
    // within a half width of 12 of y = 50: 24 rows, 49 among them. At the round left end x = 8 has
    // its centre 11.5 from x = 20 and is band; x = 7, at 12.5, is not.
    void bandIs24PixelsWide() {
        TwilightMask mask(200, 100);
        mask.DrawBandLine(20, 50, 180, 50);
        int rows = 0;
        for (int y = 0; y < 100; ++y)
            rows += mask.At(100, y) == TwilightMask::kBand;
        QCOMPARE(rows, 24);
        QCOMPARE(mask.At(100, 49), TwilightMask::kBand);
        QCOMPARE(mask.At(8, 50), TwilightMask::kBand); // round end
        QCOMPARE(mask.At(7, 50), TwilightMask::kDay);
    }

    // Every pixel whose centre lies within the pen's half width of the segment, and no
    // other: segments of every direction and length, some running off the mask.
    void bandLineCoversExactlyThePen_data() {
        QTest::addColumn<QLine>("segment");
        QTest::newRow("horizontal") << QLine(20, 40, 90, 40);
        QTest::newRow("vertical") << QLine(60, 5, 60, 70);
        QTest::newRow("a point") << QLine(50, 50, 50, 50);
        QTest::newRow("shallow") << QLine(10, 30, 110, 37);
        QTest::newRow("steep up") << QLine(70, 75, 61, 8);
        QTest::newRow("diagonal back") << QLine(100, 10, 30, 80);
        QTest::newRow("short") << QLine(40, 40, 43, 39);
        QTest::newRow("off the left and top") << QLine(-15, -10, 30, 25);
        QTest::newRow("off the right and bottom") << QLine(100, 60, 140, 95);
    }
    void bandLineCoversExactlyThePen() {
        QFETCH(QLine, segment);
        TwilightMask mask(120, 80);
        // Filling with day first leaves each cell band or day, so the check below catches both a
        // missed and a stray band pixel.
        mask.Fill(TwilightMask::kDay);
        mask.DrawBandLine(segment.x1(), segment.y1(), segment.x2(), segment.y2());
        const QLineF line(segment);
        const double radius = TwilightMask::kPenWidth / 2.0;
        for (int y = 0; y < mask.Height(); ++y) {
            for (int x = 0; x < mask.Width(); ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                const double distance = DistanceToSegment(centre, line);
                // Points within a hair of the pen's edge may go either way.
                if (std::abs(distance - radius) < 1e-9)
                    continue;
                const bool band = mask.At(x, y) == TwilightMask::kBand;
                QVERIFY2(band == (distance < radius),
                         qPrintable(QStringLiteral("(%1, %2) at %3").arg(x).arg(y).arg(distance)));
            }
        }
    }

    void floodFillStopsAtTheBand() {
        TwilightMask mask(100, 100);
        // The stroke runs past the top and bottom, splitting the mask; the fill from (10, 10)
        // reaches the far-left corner (0, 99) but cannot cross to the right.
        mask.DrawBandLine(50, -20, 50, 120);
        mask.FloodFillNight(10, 10);
        QCOMPARE(mask.At(0, 99), TwilightMask::kNight);
        QCOMPARE(mask.At(50, 50), TwilightMask::kBand);
        QCOMPARE(mask.At(99, 0), TwilightMask::kDay);
        mask.FloodFillNight(50, 50); // on the band: nothing
        mask.FloodFillNight(-5, 50); // outside: nothing
        QCOMPARE(mask.At(99, 0), TwilightMask::kDay);
    }

    // At noon UTC in June the sun stands over Greenwich: Europe and Africa are day, the
    // Pacific is night, and the band between them is dimmed.
    void passShowsDayNightAndBand() {
        FakeClock clock(Utc(2026, 6, 21, 12));
        ShadedMapRenderer renderer(day_, night_);
        bool ready = false;
        QVERIFY(renderer.RenderShadedMap(ready, clock.NowLocal()));
        QVERIFY(ready);
        QVERIFY(!renderer.Busy());
        const Raster& shade = renderer.ShadeRaster();
        // LonToX counts longitude west: LonToX(-20) is 20 E and LonToX(179) is 179 W.
        const MapGeometry g = MapGeometry::For(2048, 1024, MapView::Europe);
        QVERIFY(Near(PixelAt(shade, g.LonToX(0), g.LatToY(23)), kDay));
        QVERIFY(Near(PixelAt(shade, g.LonToX(-20), g.LatToY(0)), kDay));
        QVERIFY(Near(PixelAt(shade, g.LonToX(179), g.LatToY(0)), kNight));
        QVERIFY(Near(PixelAt(shade, g.LonToX(-170), g.LatToY(-30)), kNight));
        // On the equator the terminator lies at 90 W: band pixels show the day dimmed.
        const QColor band = PixelAt(shade, g.LonToX(90), g.LatToY(0));
        // The band must be under 60 per cent of the day's lightness yet lighter than the night
        // colour.
        QVERIFY2(band.lightness() < kDay.lightness() * 0.6 && band.lightness() > kNight.lightness(),
                 qPrintable(band.name()));
    }

    void viewMovesTheSunSide() {
        FakeClock clock(Utc(2026, 6, 21, 12));
        ShadedMapRenderer renderer(day_, night_);
        // Set before the first pass, so the same moment puts night in the map's middle and keeps
        // latitude 20 at Greenwich in day.
        renderer.SetView(MapView::Australasia);
        bool ready = false;
        QVERIFY(renderer.RenderShadedMap(ready, clock.NowLocal()));
        const MapGeometry g = MapGeometry::For(2048, 1024, MapView::Australasia);
        QVERIFY(Near(PixelAt(renderer.ShadeRaster(), 1024, 512), kNight)); // 160 E at noon UTC
        QVERIFY(Near(PixelAt(renderer.ShadeRaster(), g.LonToX(0), g.LatToY(20)), kDay));
    }

    void sourcesAreDecodedOnlyWhenOptionsChange() {
        FakeClock clock(Utc(2026, 1, 1, 0));
        ShadedMapRenderer renderer(day_, night_);
        bool ready = false;
        // A second pass with unchanged options reuses the prepared sources; a new view and shading
        // turned off each cost one more build.
        const auto pass = [&] { QVERIFY(renderer.RenderShadedMap(ready, clock.NowLocal())); };
        pass();
        QCOMPARE(renderer.CacheBuilds(), 1);
        pass();
        QCOMPARE(renderer.CacheBuilds(), 1);
        renderer.SetView(MapView::America);
        pass();
        QCOMPARE(renderer.CacheBuilds(), 2);
        renderer.SetShading(false);
        pass();
        QCOMPARE(renderer.CacheBuilds(), 3);
        QVERIFY(Near(PixelAt(renderer.ShadeRaster(), 1024, 512), kDay)); // unshaded
    }

    // One picture made in the day image's own buffer is the same map as the kept one.
    void singlePictureIsTheSameMap_data() {
        QTest::addColumn<int>("viewIndex");
        QTest::newRow("Europe") << static_cast<int>(MapView::Europe);
        QTest::newRow("America") << static_cast<int>(MapView::America);
        QTest::newRow("Australasia") << static_cast<int>(MapView::Australasia);
    }
    // Uses the real assets, so any difference between the single-picture mode and the kept one
    // shows in the row compare.
    void singlePictureIsTheSameMap() {
        QFETCH(int, viewIndex);
        const auto view = static_cast<MapView>(viewIndex);
        const QString assets = SourcePath("/assets/");
        FakeClock clock(Utc(2026, 3, 20, 7));
        ShadedMapRenderer kept(assets + "day.jpg", assets + "night.jpg");
        ShadedMapRenderer single(assets + "day.jpg", assets + "night.jpg");
        kept.SetView(view);
        single.SetView(view);
        single.SetSinglePicture(true);
        bool ready = false;
        QVERIFY(kept.RenderShadedMap(ready, clock.NowLocal()));
        QVERIFY(single.RenderShadedMap(ready, clock.NowLocal()));
        QVERIFY(ready);
        const Raster& a = kept.ShadeRaster();
        const Raster& b = single.ShadeRaster();
        QCOMPARE(b.Width(), a.Width());
        QCOMPARE(b.Height(), a.Height());
        for (int y = 0; y < a.Height(); ++y)
            QVERIFY2(std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.Width()) * 3) == 0,
                     qPrintable(QStringLiteral("row %1 differs").arg(y)));
        const Raster& turned = single.TurnedShade(); // made on demand, for a resize
        QCOMPARE(turned.Width(), b.Height());
        // The turned raster is a transpose: its Value(7, 5) is the shade's Value(5, 7).
        QCOMPARE(turned.Value(7, 5), b.Value(5, 7));
        QVERIFY(single.RenderShadedMap(ready, clock.NowLocal())); // nothing kept: decoded again
        QCOMPARE(single.CacheBuilds(), 2);
        // Taking the raster hands it over and leaves the renderer's own empty.
        const Raster taken = single.TakeShadeRaster();
        QCOMPARE(taken.Width(), 2048);
        QVERIFY(single.ShadeRaster().IsEmpty());
    }

    void missingDayImageIsFatal() {
        FakeClock clock(Utc(2026, 1, 1, 0));
        ShadedMapRenderer renderer(dir_.filePath("none.jpg"), night_);
        bool ready = false;
        QVERIFY(!renderer.RenderShadedMap(ready, clock.NowLocal()));
        QVERIFY(!ready);
        QVERIFY(!renderer.Busy());
        // The command-line test expects this text after its start-up message.
        QCOMPARE(renderer.FatalReason(), dir_.filePath("none.jpg") + " could not be loaded.");
    }

    void missingNightImageTurnsShadingOffQuietly() {
        FakeClock clock(Utc(2026, 6, 21, 12));
        ShadedMapRenderer renderer(day_, dir_.filePath("none.jpg"));
        bool ready = false;
        // A missing night image is no failure: the pass succeeds with shading off and a pixel near
        // the right edge shows plain day.
        QVERIFY(renderer.RenderShadedMap(ready, clock.NowLocal()));
        QVERIFY(!renderer.Shading());
        QVERIFY(Near(PixelAt(renderer.ShadeRaster(), 2040, 512), kDay));
        renderer.SetShading(true); // the user switches it on again: tried once more
        QVERIFY(renderer.RenderShadedMap(ready, clock.NowLocal()));
        // The second build finds the night image still missing and turns shading off again.
        QCOMPARE(renderer.CacheBuilds(), 2);
        QVERIFY(!renderer.Shading());
    }

    // Lights of the night image stay bright in the band; dark night ground shows the
    // day side at half lightness.
    void bandKeepsLights() {
        const QString lights = dir_.filePath("lights.jpg");
        WriteSolidJpeg(lights, 2048, 1024, QColor(255, 230, 150));
        FakeClock clock(Utc(2026, 6, 21, 12));
        ShadedMapRenderer renderer(day_, lights);
        bool ready = false;
        QVERIFY(renderer.RenderShadedMap(ready, clock.NowLocal()));
        const MapGeometry g = MapGeometry::For(2048, 1024, MapView::Europe);
        const QColor band = PixelAt(renderer.ShadeRaster(), g.LonToX(90), g.LatToY(0));
        // The band must show the light colour dimmed to 0.8, within 8 levels, not the day side
        // halved.
        const Rgb lit = Dim({255, 230, 150}, 0.8);
        QVERIFY2(Near(band, QColor(lit.red, lit.green, lit.blue), 8), qPrintable(band.name()));
    }
};

QTEST_GUILESS_MAIN(TestShading)
#include "test_shading.moc"
