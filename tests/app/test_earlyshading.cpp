// The start-up's head start: the renderer handed over keeps its decoded images, so the
// first pass only shades, and draws exactly what a renderer of its own would draw; one
// made for other options, or without its images, is not handed over.
#include "clock.h"
#include "earlyshading.h"
#include "fakeclock.h"

#include <QTest>

#include <cstring>

namespace {

const QString kDay = QStringLiteral(TEMPORA_SOURCE_DIR "/assets/day.jpg");
const QString kNight = QStringLiteral(TEMPORA_SOURCE_DIR "/assets/night.jpg");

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
