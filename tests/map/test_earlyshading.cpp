// The start-up's head start: the renderer handed over keeps its decoded images and its
// pass, made for the launch time, so the first tick may draw at once; a later pass only
// shades, and draws exactly what a renderer of its own would draw; one made for other
// options, or without its images, is not handed over.
#include "clock.h"
#include "earlyshading.h"
#include "fakeclock.h"
#include "sourcedir.h"

#include <QTest>

#include <cstring>

namespace {

const QString kDay = SourcePath("/assets/day.jpg");
const QString kNight = SourcePath("/assets/night.jpg");

bool SamePixels(const Raster& a, const Raster& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Stride() == b.Stride() &&
           std::memcmp(a.Data(), b.Data(), static_cast<std::size_t>(a.Stride()) * a.Height()) == 0;
}

} // namespace

class TestEarlyShading : public QObject {
    Q_OBJECT

private slots:
    void handsOverItsDecodedImages() {
        const FakeClock clock(EncodeDate(2026, 6, 21) + EncodeTime(12, 0, 0));
        EarlyShading early(kDay, kNight, MapView::America, true);
        std::optional<ShadedMapRenderer> taken = early.Take(MapView::America, true);
        QVERIFY(taken);
        QCOMPARE(taken->CacheBuilds(), 1);

        const TDateTime later = Now() + 0.01; // the first tick, a little later
        bool ready = false;
        QVERIFY(taken->RenderShadedMap(ready, later));
        QVERIFY(ready);
        QCOMPARE(taken->CacheBuilds(), 1); // shaded, not decoded again

        ShadedMapRenderer own(kDay, kNight);
        own.SetView(MapView::America);
        QVERIFY(own.RenderShadedMap(ready, later));
        QVERIFY(SamePixels(taken->ShadeRaster(), own.ShadeRaster()));
    }

    void handsOverThePassForTheLaunchTime() {
        const FakeClock clock(EncodeDate(2026, 12, 14) + EncodeTime(2, 5, 0));
        EarlyShading early(kDay, kNight, MapView::Europe, true);
        QCOMPARE(early.ShadedFor(), Now() + kDisplayLead);
        std::optional<ShadedMapRenderer> taken = early.Take(MapView::Europe, true);
        QVERIFY(taken);

        ShadedMapRenderer own(kDay, kNight);
        bool ready = false;
        QVERIFY(own.RenderShadedMap(ready, early.ShadedFor()));
        QVERIFY(SamePixels(taken->ShadeRaster(), own.ShadeRaster()));
        QVERIFY(SamePixels(taken->TurnedShade(), own.TurnedShade()));
    }

    // Seconds move the terminator by less than a pixel; minutes do not.
    void passServesTheFirstTickOnlyWithinSeconds_data() {
        QTest::addColumn<double>("secondsLater");
        QTest::addColumn<bool>("serves");
        QTest::newRow("same instant") << 0.0 << true;
        QTest::newRow("a slow start") << 3.0 << true;
        QTest::newRow("nine seconds") << 9.0 << true;
        QTest::newRow("a minute") << 60.0 << false;
        QTest::newRow("clock set back") << -3600.0 << false;
    }
    void passServesTheFirstTickOnlyWithinSeconds() {
        QFETCH(double, secondsLater);
        QFETCH(bool, serves);
        const TDateTime launch = EncodeDate(2026, 12, 14) + EncodeTime(2, 5, 0);
        QCOMPARE(EarlyPassServes(launch, launch + secondsLater * kOneSecond), serves);
    }

    void keepsItForOtherOptions_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("shading");
        QTest::newRow("another view") << static_cast<int>(MapView::Australasia) << true;
        QTest::newRow("shading switched off") << static_cast<int>(MapView::Europe) << false;
    }
    void keepsItForOtherOptions() {
        QFETCH(int, view);
        QFETCH(bool, shading);
        EarlyShading early(kDay, kNight, MapView::Europe, true);
        QVERIFY(!early.Take(static_cast<MapView>(view), shading));
    }

    void keepsItWithoutTheDayImage() {
        EarlyShading early(QStringLiteral("/no/such/day.jpg"), kNight, MapView::Europe, true);
        QVERIFY(!early.Take(MapView::Europe, true));
    }

    void endsItsThreadWhenNeverTaken() {
        { EarlyShading early(kDay, kNight, MapView::Europe, true); } // joins, no crash
    }
};

QTEST_GUILESS_MAIN(TestEarlyShading)
#include "test_earlyshading.moc"
