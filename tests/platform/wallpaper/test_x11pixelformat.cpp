// Packing a picture for the X server, whatever its pixel layout.
#include "x11pixelformat.h"

#include <QImage>
#include <QTest>

// The format must be a metatype to serve as a QTest column.
Q_DECLARE_METATYPE(X11PixelFormat)

namespace {

// A 3x2 picture: pure red, green, blue over white, black and a grey.
QImage Sample() {
    // Pixels are filled row by row: i % 3 is the column and i / 3 the row. The grey has a
    // different value in each channel, so any swap of channels changes its bytes.
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0),     qRgb(0, 255, 0), qRgb(0, 0, 255),
                            qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(0x80, 0x40, 0x20)};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, colours[i]);
    return image;
}

X11PixelFormat Format(int bits, int pad, quint32 r, quint32 g, quint32 b, bool msb) {
    X11PixelFormat format;
    format.bitsPerPixel = bits;
    format.scanlinePad = pad;
    format.redMask = r;
    format.greenMask = g;
    format.blueMask = b;
    format.msbFirst = msb;
    return format;
}

} // namespace

class TestX11PixelFormat : public QObject {
    Q_OBJECT
private slots:
    void packs_data() {
        QTest::addColumn<X11PixelFormat>("format");
        QTest::addColumn<QByteArray>("row0");
        QTest::addColumn<QByteArray>("row1");
        // With masks ff0000/ff00/ff, grey packs to 0x00804020, and little end stores it low byte
        // first as 20 40 80 00. Red becomes 00 00 ff 00.
        QTest::newRow("32 bits, little end") // the common depth 24 server
            << Format(32, 32, 0xff0000, 0xff00, 0xff, false)
            << QByteArray::fromHex("0000ff00"
                                   "00ff0000"
                                   "ff000000")
            << QByteArray::fromHex("ffffff00"
                                   "00000000"
                                   "20408000");
        // The same pixel values are written most significant byte first, so red is 00 ff 00 00 and
        // grey is 00 80 40 20.
        QTest::newRow("32 bits, big end") << Format(32, 32, 0xff0000, 0xff00, 0xff, true)
                                          << QByteArray::fromHex("00ff0000"
                                                                 "0000ff00"
                                                                 "000000ff")
                                          << QByteArray::fromHex("00ffffff"
                                                                 "00000000"
                                                                 "00804020");
        // Red now goes into the low mask, so red is 0x000000ff, stored as ff 00 00 00. Grey
        // becomes 0x00204080, stored as 80 40 20 00.
        QTest::newRow("blue first masks") << Format(32, 32, 0xff, 0xff00, 0xff0000, false)
                                          << QByteArray::fromHex("ff000000"
                                                                 "00ff0000"
                                                                 "0000ff00")
                                          << QByteArray::fromHex("ffffff00"
                                                                 "00000000"
                                                                 "80402000");
        // Each pixel takes three bytes, low first. Three pixels make 9 bytes, and padding to 32
        // bits rounds the row up to 12 bytes.
        QTest::newRow("24 bits, rows padded to 32") // 9 bytes of pixels, 3 of padding
            << Format(24, 32, 0xff0000, 0xff00, 0xff, false)
            << QByteArray::fromHex("0000ff"
                                   "00ff00"
                                   "ff0000"
                                   "000000")
            << QByteArray::fromHex("ffffff"
                                   "000000"
                                   "204080"
                                   "000000");
        // Each channel is cut to its field. Grey gives red 0x80>>3 = 16 at bit 11, green 0x40>>2 =
        // 16 at bit 5 and blue 0x20>>3 = 4, so the pixel is 0x8204, stored as 04 82. Red is
        // 0xf800, stored as 00 f8.
        QTest::newRow("16 bits, 5-6-5") // 6 bytes of pixels, 2 of padding
            << Format(16, 32, 0xf800, 0x07e0, 0x001f, false)
            << QByteArray::fromHex("00f8"
                                   "e007"
                                   "1f00"
                                   "0000")
            << QByteArray::fromHex("ffff"
                                   "0000"
                                   "0482"
                                   "0000");
    }
    // Stride(3) must equal the padded byte length of one expected row. Asking for rows 0,2 gives
    // both rows back to back, and 1,1 gives only the second.
    void packs() {
        QFETCH(X11PixelFormat, format);
        QFETCH(QByteArray, row0);
        QFETCH(QByteArray, row1);
        QVERIFY(format.Supported());
        QCOMPARE(format.Stride(3), row0.size());
        QCOMPARE(PackZPixmapRows(Sample(), 0, 2, format), row0 + row1);
        QCOMPARE(PackZPixmapRows(Sample(), 1, 1, format), row1);
    }

    // A picture in another pixel format must give the same bytes as the RGB32 original, so packing
    // converts it first.
    void otherPicturesAreConvertedFirst() {
        const QImage rgb888 = Sample().convertToFormat(QImage::Format_BGR888);
        const X11PixelFormat format = Format(32, 32, 0xff0000, 0xff00, 0xff, false);
        QCOMPARE(PackZPixmapRows(rgb888, 0, 2, format), PackZPixmapRows(Sample(), 0, 2, format));
    }

    // A palette depth of 8 bits, all-zero masks and a depth of 1 bit must each be refused before
    // any packing.
    void unsupportedLayouts() {
        QVERIFY(!Format(8, 32, 0, 0, 0, false).Supported());  // a palette
        QVERIFY(!Format(32, 32, 0, 0, 0, false).Supported()); // no true colour
        QVERIFY(!Format(1, 32, 1, 1, 1, false).Supported());
    }
};

QTEST_GUILESS_MAIN(TestX11PixelFormat)
#include "test_x11pixelformat.moc"
