/*
 * Checks the image steps below the renderer: Bell resampling of a Raster into a target of another
 * size, the turned-source path that must match it byte for byte, HSL conversion and dimming, and
 * loading of JPEG map images. Tests build rasters directly with Uniform or write small JPEGs to
 * temporary folders, then read pixels back with PixelAt, which gives red, green, blue while
 * Raster::Set takes blue, green, red. Bad files, down to headers built by JpegClaiming, must be
 * refused with a message and leave the target raster as it was.
 */
#include "hsl.h"
#include "mapfixtures.h"
#include "mapimage.h"
#include "resample.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/stat.h>

namespace {
// Every pixel gets the same colour, given in blue, green, red order, so Uniform(w, h, 1, 2, 3)
// reads back as QColor(3, 2, 1).
Raster Uniform(int w, int h, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
    Raster raster(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            raster.Set(x, y, b, g, r);
    return raster;
}
// A small real JPEG whose frame header is changed to claim `width` x `height`.
QByteArray JpegClaiming(int width, int height) {
    // After the two marker bytes the baseline frame header has a two-byte length and one byte of
    // sample precision, so height sits big-endian at offsets 5 and 6 and width at 7 and 8; a width
    // of 16385 is written as 0x40, 0x01. The pixel data still holds 16 by 8.
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    // Without the marker the offsets below would hit unrelated bytes, so the run stops at once.
    if (frame < 0)
        qFatal("no baseline frame header");
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

} // namespace

class TestResample : public QObject {
    Q_OBJECT
private slots:
    // The Bell weights add up to one, so a flat colour stays flat at any size.
    void flatColourStaysFlat_data() {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("reduce by half") << QSize(400, 200) << QSize(200, 100);
        QTest::newRow("reduce to an odd size") << QSize(2048, 1024) << QSize(801, 399);
        QTest::newRow("enlarge") << QSize(100, 50) << QSize(333, 170);
        QTest::newRow("from a single pixel") << QSize(1, 1) << QSize(5, 3);
    }
    // Two opposite corners and the centre must each be within 2 levels of the source; blue 30,
    // green 120, red 250 reads back as QColor(250, 120, 30).
    void flatColourStaysFlat() {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        const Raster src = Uniform(from.width(), from.height(), 30, 120, 250);
        Raster dst(to.width(), to.height());
        ResampleBell(src, dst);
        for (const QPoint p : {QPoint(0, 0), QPoint(to.width() - 1, to.height() - 1),
                               QPoint(to.width() / 2, to.height() / 2)})
            QVERIFY2(Near(PixelAt(dst, p.x(), p.y()), QColor(250, 120, 30), 2),
                     qPrintable(PixelAt(dst, p.x(), p.y()).name()));
    }

    // Resizing from the picture turned once gives exactly what a plain resize gives.
    void turnedOnceGivesTheSamePicture() {
        // The casts wrap each expression into 0..255, giving varied pixels: x = 40, y = 3 makes
        // blue 283, stored as 27.
        Raster src(301, 157);
        for (int y = 0; y < src.Height(); ++y)
            for (int x = 0; x < src.Width(); ++x)
                src.Set(x, y, static_cast<std::uint8_t>(x * 7 + y),
                        static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(y * 3));
        Raster turned;
        TurnRaster(src, turned);
        QCOMPARE(turned.Width(), 157);
        QCOMPARE(turned.Height(), 301);
        for (const QSize size : {QSize(120, 60), QSize(640, 333)}) {
            Raster plain(size.width(), size.height()), fromTurned(size.width(), size.height());
            ResampleBell(src, plain);
            // The turned path must give identical bytes, three a pixel, on every row, not merely
            // close colours.
            ResampleBellTurned(turned, fromTurned);
            for (int y = 0; y < size.height(); ++y)
                QVERIFY(std::memcmp(plain.Row(y), fromTurned.Row(y),
                                    static_cast<std::size_t>(size.width()) * 3) == 0);
        }
    }

    void emptySourceLeavesTarget() {
        Raster dst = Uniform(4, 4, 1, 2, 3);
        // An empty source changes nothing: the target keeps blue 1, green 2, red 3.
        ResampleBell(Raster(), dst);
        QCOMPARE(PixelAt(dst, 2, 2), QColor(3, 2, 1));
    }

    // An edge between two colours stays where it was, blurred by at most a few pixels.
    void edgeKeepsItsPlace() {
        // The edge lies between x = 99 and x = 100; halving the width puts it at x = 50, so pixels
        // 5 either side must be within 10 of the pure colours.
        Raster src(200, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 200; ++x)
                src.Set(x, y, 0, 0, x < 100 ? 0 : 255);
        Raster dst(100, 5);
        ResampleBell(src, dst);
        QVERIFY(PixelAt(dst, 45, 2).red() < 10);
        QVERIFY(PixelAt(dst, 55, 2).red() > 245);
    }

    void hslRoundTrip_data() {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("gray") << QColor(128, 128, 128);
        QTest::newRow("red") << QColor(255, 0, 0);
        QTest::newRow("sea blue") << QColor(20, 60, 140);
        QTest::newRow("sand") << QColor(210, 180, 120);
        QTest::newRow("light") << QColor(240, 250, 200);
    }
    void hslRoundTrip() {
        QFETCH(QColor, colour);
        const Rgb rgb{static_cast<std::uint8_t>(colour.red()),
                      static_cast<std::uint8_t>(colour.green()),
                      static_cast<std::uint8_t>(colour.blue())};
        // The round trip must be exact, and dimming to half may never raise a channel.
        QCOMPARE(HslToRgb(RgbToHsl(rgb)), rgb);
        const Rgb half = Dim(rgb, 0.5);
        QVERIFY(half.red <= rgb.red && half.green <= rgb.green && half.blue <= rgb.blue);
    }

    // Snow in the twilight band turns gray, not into rainbow speckles.
    void dimmingNearWhiteStaysNeutral_data() {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("warm white") << QColor(255, 250, 245);
        QTest::newRow("cool white") << QColor(250, 254, 255);
        QTest::newRow("almost white") << QColor(255, 255, 254);
    }
    void dimmingNearWhiteStaysNeutral() {
        QFETCH(QColor, colour);
        const Rgb dimmed =
            Dim({static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                 static_cast<std::uint8_t>(colour.blue())},
                0.5);
        const int spread = std::max({dimmed.red, dimmed.green, dimmed.blue}) -
                           std::min({dimmed.red, dimmed.green, dimmed.blue});
        // The spread between highest and lowest channel measures how far from gray the result
        // strays.
        QVERIFY2(spread <= 11, qPrintable(QString::number(spread)));
        QVERIFY(std::abs(dimmed.green - 128) < 8);
    }

    // Ordinary colours dim by their lightness alone, saturation kept.
    void dimmingKeepsSaturation() {
        const Rgb sand{210, 180, 120};
        const Hsl before = RgbToHsl(sand);
        const Hsl after = RgbToHsl(Dim(sand, 0.5));
        QVERIFY(std::abs(after.saturation - before.saturation) < 0.02);
        QVERIFY(std::abs(after.lightness - before.lightness * 0.5) < 0.01);
    }

    void dimmingGray() {
        // Gray has no saturation, so only lightness scales: 200 times 0.5 is 100, and 0x80 = 128
        // times 0.8 is 102.4, stored as 102.
        QCOMPARE(Dim({200, 200, 200}, 0.5), (Rgb{100, 100, 100}));
        QCOMPARE(Dim({0x80, 0x80, 0x80}, 0.8), (Rgb{102, 102, 102}));
    }

    void loadingImages_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("stripeAt");
        QTest::newRow("2048 wide, view 0") << QSize(2048, 1024) << 0 << 0;
        QTest::newRow("2048 wide, view 1") << QSize(2048, 1024) << 1 << 512;
        QTest::newRow("2048 wide, view 2") << QSize(2048, 1024) << 2 << 1137;
        QTest::newRow("4096 wide is halved, view 1") << QSize(4096, 2048) << 1 << 512;
        QTest::newRow("1024 wide is doubled") << QSize(1024, 512) << 0 << 0;
    }
    // The loaded raster is 2048 by 1024 whatever the file's width. The pixel just past stripeAt
    // must be yellow and the one 1024 columns on blue; the modulo wraps round the side edge, so
    // stripeAt 1137 checks blue at column 113.
    void loadingImages() {
        QFETCH(QSize, size);
        QFETCH(int, view);
        QFETCH(int, stripeAt);
        QTemporaryDir dir;
        const QString path = dir.filePath("day.jpg");
        WriteSolidJpeg(path, size.width(), size.height(), QColor(0, 0, 200), QColor(250, 250, 0));
        Raster raster;
        QVERIFY(LoadMapImage(path, MapViewFromSetting(view), raster));
        QCOMPARE(raster.Width(), 2048);
        QCOMPARE(raster.Height(), 1024);
        QVERIFY(Near(PixelAt(raster, stripeAt + 1, 500), QColor(250, 250, 0), 12));
        QVERIFY(Near(PixelAt(raster, (stripeAt + 1024) % 2048, 500), QColor(0, 0, 200), 12));
    }

    void grayscaleImageBecomesColour() {
        QTemporaryDir dir;
        QImage gray(64, 32, QImage::Format_Grayscale8);
        gray.fill(90);
        // A one-channel JPEG must decode to three equal channels near 90.
        QVERIFY(gray.save(dir.filePath("gray.jpg"), "JPG", 100));
        const std::optional<Raster> raster = DecodeJpeg(dir.filePath("gray.jpg"));
        QVERIFY(raster.has_value());
        QVERIFY(Near(PixelAt(*raster, 10, 10), QColor(90, 90, 90), 2));
    }

    void brokenImagesAreReported_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a jpeg") << QByteArray("hello");
        QTest::newRow("truncated header") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
        // A few hundred bytes that claim gigabytes are refused before anything is
        // allocated (once: an abort on bad_alloc, or seconds and a gigabyte).
        QTest::newRow("65500 x 65500") << JpegClaiming(65500, 65500);
        QTest::newRow("63487 x 2292") << JpegClaiming(63487, 2292);
        QTest::newRow("16385 x 8") << JpegClaiming(16385, 8);
    }
    void brokenImagesAreReported() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("x.jpg");
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Pre-filled so the test can tell whether a failed load touched the target; the width must
        // stay 2.
        Raster raster = Uniform(2, 2, 7, 7, 7);
        QString error;
        QVERIFY(!LoadMapImage(path, MapView::Europe, raster, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(raster.Width(), 2); // left as it was
    }
    void aPipeIsNoImage() {
        QTemporaryDir dir;
        const QString path = dir.filePath("day.jpg");
        // Nothing ever writes to this FIFO, so the test finishes only if DecodeJpeg refuses it by
        // its kind instead of waiting to read.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QString error;
        QVERIFY(!DecodeJpeg(path, &error));
        QVERIFY2(error.contains("not a regular file"), qPrintable(error));
    }
};

QTEST_MAIN(TestResample)
#include "test_resample.moc"
