// Writing a raster as PNG, read back by Qt's own PNG reader and taken apart with zlib.
#include "mapimage.h"
#include "pngfile.h"
#include "sourcedir.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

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

// Pixels no filter can predict, so deflating them makes them larger, not smaller.
Raster Noise(int width, int height) {
    Raster raster(width, height);
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(state >> 24);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.Set(x, y, next(), next(), next());
    return raster;
}

// The photographic day map, whose rows take different filters: flat sea, coasts, relief.
Raster DayMap() {
    QString error;
    std::optional<Raster> map = DecodeJpeg(SourcePath("/assets/day.jpg"), &error);
    if (!map)
        qFatal("%s", qPrintable(error));
    return std::move(*map);
}

std::uint32_t BigEndian(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The file taken apart: every chunk's CRC checked, the image data inflated as one zlib
// stream (which checks its Adler-32). Empty, with a failure recorded, when malformed.
struct PngParts {
    QByteArray header;   // IHDR's data
    QByteArray filtered; // the inflated image data: a filter byte, then each row
    QStringList chunks;  // chunk types in order
};

bool TakeApart(const QByteArray& file, PngParts& parts, QString& problem) {
    if (!file.startsWith("\x89PNG\r\n\x1a\n")) {
        problem = QStringLiteral("no PNG signature");
        return false;
    }
    QByteArray deflated;
    for (qsizetype at = 8; at < file.size();) {
        const qsizetype length = BigEndian(file, at);
        if (at + 12 + length > file.size()) {
            problem = QStringLiteral("a chunk runs past the end");
            return false;
        }
        const QByteArray typeAndData = file.mid(at + 4, 4 + length);
        const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                                  static_cast<std::size_t>(typeAndData.size()));
        if (crc != BigEndian(file, at + 8 + length)) {
            problem = QStringLiteral("bad CRC in chunk %1").arg(parts.chunks.size());
            return false;
        }
        parts.chunks << QString::fromLatin1(typeAndData.left(4));
        if (parts.chunks.last() == "IHDR")
            parts.header = typeAndData.mid(4);
        else if (parts.chunks.last() == "IDAT")
            deflated += typeAndData.mid(4);
        at += 12 + length;
    }
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_in = static_cast<uInt>(deflated.size());
    QByteArray out(64 * 1024, Qt::Uninitialized);
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        result = inflate(&stream, Z_NO_FLUSH);
        parts.filtered += out.left(out.size() - stream.avail_out);
    }
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole)
        problem = QStringLiteral("the image data is not one whole zlib stream (%1)").arg(result);
    return whole;
}

} // namespace

class TestPngFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static void AddPictures() {
        QTest::addColumn<Raster>("raster");
        QTest::newRow("one pixel") << Pattern(1, 1);
        QTest::newRow("one row") << Pattern(1001, 1);
        QTest::newRow("one column") << Pattern(1, 301);
        QTest::newRow("odd width, padded rows") << Pattern(333, 17);
        QTest::newRow("narrow and tall: several strips") << Pattern(7, 40'000);
        QTest::newRow("the pattern at map size") << Pattern(2048, 1024);
        QTest::newRow("the day map") << DayMap();
        QTest::newRow("noise: does not compress") << Noise(1023, 300);
    }

private slots:
    void readsBackTheSamePixels_data() { AddPictures(); }
    void readsBackTheSamePixels() {
        QFETCH(Raster, raster);
        const QString path = dir_.filePath(QStringLiteral("map.png"));
        QString error;
        QVERIFY2(WritePng(raster, path, &error), qPrintable(error));
        QImage image(path, "PNG");
        QCOMPARE(image.size(), QSize(raster.Width(), raster.Height()));
        image = image.convertToFormat(QImage::Format_BGR888);
        for (int y = 0; y < raster.Height(); ++y)
            QVERIFY2(std::memcmp(image.constScanLine(y), raster.Row(y),
                                 static_cast<std::size_t>(raster.Width()) * 3) == 0,
                     qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }

    // A reader that stops at the last row would not notice a broken stream end or CRC.
    void isWellFormedThroughout_data() { AddPictures(); }
    void isWellFormedThroughout() {
        QFETCH(Raster, raster);
        const QString path = dir_.filePath(QStringLiteral("whole.png"));
        QVERIFY(WritePng(raster, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        PngParts parts;
        QString problem;
        QVERIFY2(TakeApart(file.readAll(), parts, problem), qPrintable(problem));
        QCOMPARE(parts.chunks.first(), "IHDR");
        QCOMPARE(parts.chunks.last(), "IEND");
        QCOMPARE(parts.header.size(), 13);
        QCOMPARE(BigEndian(parts.header, 0), static_cast<std::uint32_t>(raster.Width()));
        QCOMPARE(BigEndian(parts.header, 4), static_cast<std::uint32_t>(raster.Height()));
        QCOMPARE(parts.header.mid(8), QByteArray("\x08\x02\x00\x00\x00", 5)); // 8-bit RGB
        const qsizetype rowBytes = 3 * qsizetype{raster.Width()} + 1;
        QCOMPARE(parts.filtered.size(), rowBytes * raster.Height());
        for (qsizetype at = 0; at < parts.filtered.size(); at += rowBytes)
            QVERIFY(static_cast<std::uint8_t>(parts.filtered[at]) <= 4);
    }

    // The point of deflating: a photographic map comes out far smaller than its pixels.
    void theDayMapShrinksToUnderAThird() {
        const Raster map = DayMap();
        const QString path = dir_.filePath(QStringLiteral("day.png"));
        QVERIFY(WritePng(map, path));
        QVERIFY(QFile(path).size() < 3LL * map.Width() * map.Height() / 3);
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
