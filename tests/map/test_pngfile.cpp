// Writing a raster as PNG, read back by Qt's own PNG reader.
#include "pngfile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every byte different from its neighbours, so a filter or byte-order slip shows.
Raster Pattern(int width, int height) {
    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.Set(x, y, static_cast<std::uint8_t>(x * 7 + y),
                       static_cast<std::uint8_t>(y * 13), static_cast<std::uint8_t>(x ^ y * 3));
    return raster;
}

} // namespace

class TestPngFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void readsBackTheSamePixels_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("one pixel") << 1 << 1;
        QTest::newRow("odd width, padded rows") << 333 << 17;
        QTest::newRow("the map") << 2048 << 1024;
    }
    void readsBackTheSamePixels() {
        QFETCH(int, width);
        QFETCH(int, height);
        const Raster raster = Pattern(width, height);
        const QString path = dir_.filePath(QStringLiteral("map.png"));
        QString error;
        QVERIFY2(WritePng(raster, path, &error), qPrintable(error));
        QImage image(path, "PNG");
        QCOMPARE(image.size(), QSize(width, height));
        image = image.convertToFormat(QImage::Format_BGR888);
        for (int y = 0; y < height; ++y)
            QVERIFY2(std::memcmp(image.constScanLine(y), raster.Row(y),
                                 static_cast<std::size_t>(width) * 3) == 0,
                     qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }

    void anUnwritablePlaceFailsAndSaysWhy() {
        QString error;
        QVERIFY(
            !WritePng(Pattern(4, 4), dir_.filePath(QStringLiteral("no/such/dir/x.png")), &error));
        QVERIFY(!error.isEmpty());
    }

    void aFailedWriteKeepsTheOldFile() {
        const QString path = dir_.filePath(QStringLiteral("kept.png"));
        QVERIFY(WritePng(Pattern(8, 8), path));
        QVERIFY(!WritePng(Raster(), path)); // nothing to write
        QCOMPARE(QImage(path).size(), QSize(8, 8));
    }
};

QTEST_GUILESS_MAIN(TestPngFile)
#include "test_pngfile.moc"
