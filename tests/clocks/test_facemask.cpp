/*
 * Tests the face cut-out used when no compositing manager is present. RegionFromAlpha turns a
 * picture's alpha into a window region scaled to a given size, and WithoutTransparency makes a
 * premultiplied picture opaque while keeping its straight colours. The data rows pin down the
 * alpha threshold with hand-drawn pixels, scaling, pictures without alpha and empty input, and the
 * last test applies the region to every shipped analog face. Regions are compared by area and by
 * an empty symmetric difference, so their split into rectangles does not matter.
 */
#include "analogskin.h"
#include "facemask.h"
#include "sourcedir.h"

#include <QImage>
#include <QTest>

// Without a compositing manager an analog clock is cut to the opaque part of its face.
namespace {

// A 6 x 4 picture drawn pixel by pixel, each character an alpha:
// '.' 0, '-' 127 (just under half), '+' 128 (half), '#' 255.
QImage Fixture() {
    // Each string is one row; the pixel at (x, y) is rows[y][x].
    const char* rows[] = {
        "..##..",
        ".-##+.",
        "######",
        "#.-.+#",
    };
    QImage picture(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const char c = rows[y][x];
            // Only alpha decides the region, so every pixel gets the same colour and the chosen
            // alpha.
            const int alpha = c == '.' ? 0 : c == '-' ? 127 : c == '+' ? 128 : 255;
            picture.setPixel(x, y, qRgba(10, 20, 30, alpha));
        }
    }
    return picture;
}

// Joins the rectangles into one region so that expected shapes can be written as plain lists.
QRegion Rects(std::initializer_list<QRect> rects) {
    QRegion region;
    for (const QRect& rect : rects)
        region += rect;
    return region;
}

// A QRegion's rectangles do not overlap, so summing their areas gives the covered area.
int Area(const QRegion& region) {
    int area = 0;
    for (const QRect& rect : region)
        area += rect.width() * rect.height();
    return area;
}

} // namespace

class TestFaceMask : public QObject {
    Q_OBJECT
private slots:
    void regionFromAlpha_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRegion>("expected");
        const QImage fixture = Fixture();
        // Alpha 127 is left out and 128 kept: row 1 ".-##+." gives x 2 to 4, and row 3 "#.-.+#"
        // gives x 0 and x 4 to 5.
        QTest::newRow("more than half opaque, row by row")
            << fixture << QSize(6, 4)
            << Rects({{2, 0, 2, 1}, {2, 1, 3, 1}, {0, 2, 6, 1}, {0, 3, 1, 1}, {4, 3, 2, 1}});
        // Premultiplying leaves alpha unchanged, so the region must be the same.
        QTest::newRow("premultiplied reads the same")
            << fixture.convertToFormat(QImage::Format_ARGB32_Premultiplied) << QSize(6, 4)
            << Rects({{2, 0, 2, 1}, {2, 1, 3, 1}, {0, 2, 6, 1}, {0, 3, 1, 1}, {4, 3, 2, 1}});
        // Two opaque pixels on a 2 by 2 picture, scaled to 8 by 8, become two 4 by 4 squares.
        QImage quarters(2, 2, QImage::Format_ARGB32);
        quarters.fill(Qt::transparent);
        quarters.setPixel(1, 0, qRgba(0, 0, 0, 255));
        quarters.setPixel(0, 1, qRgba(0, 0, 0, 255));
        QTest::newRow("scaled to the window")
            << quarters << QSize(8, 8) << Rects({{4, 0, 4, 4}, {0, 4, 4, 4}});
        // RGB32 carries no alpha, so the whole picture counts as face.
        QImage opaque(3, 3, QImage::Format_RGB32);
        opaque.fill(Qt::red);
        QTest::newRow("a picture without alpha is all face")
            << opaque << QSize(3, 3) << QRegion(0, 0, 3, 3);
        QTest::newRow("no picture, no region") << QImage() << QSize(3, 3) << QRegion();
        // A zero size yields an empty region even for a picture that has opaque pixels.
        QTest::newRow("no size, no region") << fixture << QSize(0, 0) << QRegion();
    }
    void regionFromAlpha() {
        QFETCH(QImage, picture);
        QFETCH(QSize, size);
        QFETCH(QRegion, expected);
        const QRegion region = RegionFromAlpha(picture, size);
        // Equal area alone could pass for a different shape; the XOR check requires that no pixel
        // differs.
        QCOMPARE(Area(region), Area(expected));
        QCOMPARE(region.xored(expected), QRegion());
    }

    // Shown without a compositor, a half transparent edge pixel would be darkened
    // towards black; it shows its own colour instead.
    void withoutTransparencyKeepsTheColours_data() {
        QTest::addColumn<QRgb>("straight");
        QTest::newRow("half transparent") << qRgba(200, 100, 50, 128);
        QTest::newRow("nearly transparent") << qRgba(240, 16, 128, 16);
        QTest::newRow("opaque") << qRgba(1, 2, 3, 255);
    }
    void withoutTransparencyKeepsTheColours() {
        QFETCH(QRgb, straight);
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, straight);
        // The input is premultiplied, as a face picture would be when drawn, and the result must
        // come back in straight colour.
        const QImage shown =
            WithoutTransparency(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        const QRgb pixel = shown.pixel(0, 0);
        QCOMPARE(qAlpha(pixel), 255);
        // Premultiplying keeps 8 bits of alpha times colour: a faint pixel comes back
        // within 256 / alpha.
        const int tolerance = 256 / qAlpha(straight) + 1;
        QVERIFY2(qAbs(qRed(pixel) - qRed(straight)) <= tolerance,
                 qPrintable(QString::number(pixel, 16)));
        QVERIFY(qAbs(qGreen(pixel) - qGreen(straight)) <= tolerance);
        QVERIFY(qAbs(qBlue(pixel) - qBlue(straight)) <= tolerance);
    }

    // Every face that ships is cut to a face: its centre stays, its corners go, and it
    // reaches (nearly) every edge of the window.
    void shippedFaces_data() {
        QTest::addColumn<QString>("path");
        // One row for each theme at each of the three folders: full size, medium and small.
        const QString folder = AnalogSkinFolder(SourcePath("/assets/"));
        for (const char* theme : kAnalogThemes) {
            for (const char* size : {"", "medium/", "small/"}) {
                const QString path = folder + QLatin1String(size) + QLatin1String(theme) + ".png";
                QTest::newRow(qPrintable(QLatin1String(size) + QLatin1String(theme))) << path;
            }
        }
    }
    void shippedFaces() {
        QFETCH(QString, path);
        const QImage face(path);
        QVERIFY2(!face.isNull(), qPrintable(path));
        const QRegion region = RegionFromAlpha(face, face.size());
        const QRect all = face.rect();
        QVERIFY(region.contains(all.center()));
        for (const QPoint corner :
             {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
            QVERIFY2(!region.contains(corner),
                     qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
        // The region's bounds may stop up to 6 pixels short of each window edge.
        constexpr int kMargin = 6;
        const QRect bounds = region.boundingRect();
        QVERIFY2(bounds.left() <= kMargin && bounds.top() <= kMargin &&
                     bounds.right() >= all.right() - kMargin &&
                     bounds.bottom() >= all.bottom() - kMargin,
                 qPrintable(QStringLiteral("the face spans only %1,%2 %3x%4")
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
    }
};

QTEST_GUILESS_MAIN(TestFaceMask)
#include "test_facemask.moc"
