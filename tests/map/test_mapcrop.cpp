// How the 2:1 map fills screens of other shapes: the rectangles below were worked out by
// hand from the screen's size, not by the code under test.
#include "mapcrop.h"

#include <QTest>

Q_DECLARE_METATYPE(MapFit)

namespace {

const QSize kMap(2048, 1024);

bool Near(const QRectF& a, const QRectF& b) {
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01 &&
           std::abs(a.width() - b.width()) < 0.01 && std::abs(a.height() - b.height()) < 0.01;
}

QString Text(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestMapCrop : public QObject {
    Q_OBJECT

private slots:
    // Covering: the part of the 2048 x 1024 map that shows, and the scaled map it is cut
    // from. Narrower than 2:1 loses east and west evenly, wider loses the poles.
    void coverCutsTheOverflowEvenly_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("scaledMap");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QRectF>("source");
        QTest::newRow("2:1") << QSize(2000, 1000) << QSize(2000, 1000) << QRect(0, 0, 2000, 1000)
                             << QRectF(0, 0, 2048, 1024);
        // 1080 high: the map is 2160 wide, 120 columns cut at each side.
        QTest::newRow("16:9") << QSize(1920, 1080) << QSize(2160, 1080) << QRect(120, 0, 1920, 1080)
                              << QRectF(2048 * 120 / 2160.0, 0, 2048 * 1920 / 2160.0, 1024);
        QTest::newRow("16:10") << QSize(1600, 1000) << QSize(2000, 1000)
                               << QRect(200, 0, 1600, 1000) << QRectF(204.8, 0, 1638.4, 1024);
        QTest::newRow("4:3") << QSize(1024, 768) << QSize(1536, 768) << QRect(256, 0, 1024, 768)
                             << QRectF(2048 / 6.0, 0, 2048 * 2 / 3.0, 1024);
        // 2560 wide: the map is 1280 high, 100 rows cut at the top and the bottom.
        QTest::newRow("21:9") << QSize(2560, 1080) << QSize(2560, 1280) << QRect(0, 100, 2560, 1080)
                              << QRectF(0, 80, 2048, 864);
        QTest::newRow("32:9") << QSize(5120, 1440) << QSize(5120, 2560) << QRect(0, 560, 5120, 1440)
                              << QRectF(0, 224, 2048, 576);
        QTest::newRow("1:1") << QSize(1000, 1000) << QSize(2000, 1000) << QRect(500, 0, 1000, 1000)
                             << QRectF(512, 0, 1024, 1024);
        QTest::newRow("portrait 9:16") << QSize(1080, 1920) << QSize(3840, 1920)
                                       << QRect(1380, 0, 1080, 1920) << QRectF(736, 0, 576, 1024);
        // An odd overflow (171 columns): 85 at the left, 86 at the right.
        QTest::newRow("odd overflow")
            << QSize(1365, 768) << QSize(1536, 768) << QRect(85, 0, 1365, 768)
            << QRectF(85 * 4 / 3.0, 0, 1365 * 4 / 3.0, 1024);
    }
    void coverCutsTheOverflowEvenly() {
        QFETCH(QSize, screen);
        QFETCH(QSize, scaledMap);
        QFETCH(QRect, shown);
        QFETCH(QRectF, source);
        const MapCrop crop = CropMap(kMap, screen, MapFit::Cover);
        QCOMPARE(crop.scaledMap, scaledMap);
        QCOMPARE(crop.shown, shown);
        QCOMPARE(crop.target, QRect(QPoint(0, 0), screen));
        QVERIFY2(Near(crop.Source(kMap), source), qPrintable(Text(crop.Source(kMap))));
        // Never stretched: the scaled map keeps 2:1 to the pixel.
        QVERIFY(std::abs(crop.scaledMap.width() - 2 * crop.scaledMap.height()) <= 1);
    }

    // Letterboxing: the whole map, as large as fits, centred between black bars.
    void letterboxShowsTheWholeMap_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("target");
        QTest::newRow("2:1") << QSize(2000, 1000) << QRect(0, 0, 2000, 1000);
        QTest::newRow("16:9") << QSize(1920, 1080) << QRect(0, 60, 1920, 960);
        QTest::newRow("4:3") << QSize(1024, 768) << QRect(0, 128, 1024, 512);
        QTest::newRow("32:9") << QSize(5120, 1440) << QRect(1120, 0, 2880, 1440);
        QTest::newRow("portrait 9:16") << QSize(1080, 1920) << QRect(0, 690, 1080, 540);
    }
    void letterboxShowsTheWholeMap() {
        QFETCH(QSize, screen);
        QFETCH(QRect, target);
        const MapCrop crop = CropMap(kMap, screen, MapFit::Letterbox);
        QCOMPARE(crop.target, target);
        QCOMPARE(crop.scaledMap, target.size());
        QCOMPARE(crop.shown, QRect(QPoint(0, 0), target.size()));
        QVERIFY(Near(crop.Source(kMap), QRectF(0, 0, 2048, 1024)));
    }

    void nothingToShowOnAnEmptyScreen() {
        QVERIFY(CropMap(kMap, QSize(0, 1080), MapFit::Cover).shown.isEmpty());
        QVERIFY(CropMap(QSize(), QSize(1920, 1080), MapFit::Letterbox).target.isEmpty());
    }

    void storedFits_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<MapFit>("fit");
        QTest::newRow("0 covers") << 0 << MapFit::Cover;
        QTest::newRow("1 letterboxes") << 1 << MapFit::Letterbox;
        QTest::newRow("unknown covers") << 7 << MapFit::Cover;
    }
    void storedFits() {
        QFETCH(int, stored);
        QFETCH(MapFit, fit);
        QCOMPARE(MapFitFromSetting(stored), fit);
    }
};

QTEST_GUILESS_MAIN(TestMapCrop)
#include "test_mapcrop.moc"
