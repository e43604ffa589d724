// make_icons: draws the two markers the clock puts on its world map.
//
//   make_icons <output-folder>
//
// dot.ico   the city marker. The clock places its top-left corner one pixel up and left of
//           the city, so the icon is only the dot itself (4 x 4): its bright 2 x 2 core
//           covers the city's pixel. The core is red, not yellow, so that on the night
//           side it does not pass for a city light; the dark rim keeps it visible on white
//           ice and pale deserts.
// sun1.ico  the sun over the sub-solar point: a yellow disc with orange rays, antialiased
//           on a transparent ground, with a thin dark edge so it stands out on deserts and
//           ice too.
//
// Both are written as 32-bit icons with alpha and read back with Qt's ICO reader to check
// them. The icon file is put together here rather than by Qt's ICO writer, which leaves the
// padding bytes of the transparency mask uninitialised, so its output differs from run to
// run; with every byte set here, the same build always writes the same bytes.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kSunSize = 24;

// Pixel art rather than painting: at 4 x 4 any antialiasing would only blur the dot.
// '#' rim, 'o' core, '+' a softened rim corner, '.' transparent.
QImage drawDot() {
    static const char* const rows[] = {
        "+##+",
        "#oo#",
        "#oo#",
        "+##+",
    };
    const QRgb rim = qRgba(0x2a, 0x14, 0x00, 0xff);
    const QRgb corner = qRgba(0x2a, 0x14, 0x00, 0x80);
    const QRgb core = qRgba(0xff, 0x30, 0x1c, 0xff);

    QImage image(4, 4, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = qRgba(0, 0, 0, 0);
            switch (rows[y][x]) {
            case '#':
                p = rim;
                break;
            case '+':
                p = corner;
                break;
            case 'o':
                p = core;
                break;
            default:
                break;
            }
            image.setPixel(x, y, p);
        }
    }
    return image;
}

// A star of twelve rays, long and short by turns, around the centre.
QPolygonF rays(QPointF centre, double longRay, double shortRay, double valley) {
    constexpr int count = 12;
    QPolygonF star;
    for (int i = 0; i < 2 * count; ++i) {
        const double angle = std::numbers::pi * i / count - std::numbers::pi / 2.0;
        const double radius = i % 2 != 0 ? valley : (i / 2) % 2 == 0 ? longRay : shortRay;
        star << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return star;
}

QImage drawSun() {
    QImage image(kSunSize, kSunSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kSunSize / 2.0, kSunSize / 2.0);
    const QColor edge(0x8a, 0x3c, 0x00, 0xc0);

    QRadialGradient rayFill(centre, kSunSize / 2.0);
    rayFill.setColorAt(0.0, QColor(0xff, 0xd0, 0x30));
    rayFill.setColorAt(1.0, QColor(0xff, 0x8c, 0x00));
    painter.setPen(QPen(edge, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(rayFill);
    painter.drawPolygon(rays(centre, 11.3, 9.0, 6.2));

    // The light comes from the upper left, which makes the disc read as a ball.
    QRadialGradient discFill(centre - QPointF(1.5, 1.5), 7.0);
    discFill.setColorAt(0.0, QColor(0xff, 0xff, 0xe0));
    discFill.setColorAt(0.45, QColor(0xff, 0xe8, 0x40));
    discFill.setColorAt(1.0, QColor(0xff, 0xb0, 0x10));
    painter.setPen(QPen(edge, 0.9));
    painter.setBrush(discFill);
    painter.drawEllipse(centre, 5.6, 5.6);
    painter.end();

    return image.convertToFormat(QImage::Format_ARGB32);
}

void putU8(QByteArray& out, unsigned v) {
    out.append(static_cast<char>(v & 0xffu));
}

void putU16(QByteArray& out, unsigned v) {
    putU8(out, v);
    putU8(out, v >> 8);
}

void putU32(QByteArray& out, unsigned v) {
    putU16(out, v & 0xffffu);
    putU16(out, v >> 16);
}

// A one-image .ico: the directory, then a 32-bit BMP with straight (not premultiplied)
// alpha, rows bottom-up, followed by the 1-bit AND mask that readers without alpha support
// use (set for fully transparent pixels, rows padded to 32 bits).
QByteArray encodeIco(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<unsigned>(image.width());
    const auto height = static_cast<unsigned>(image.height());
    const unsigned maskStride = (width + 31) / 32 * 4;
    const unsigned bitmapSize = 40 + width * height * 4 + maskStride * height;

    QByteArray out;
    putU16(out, 0); // reserved
    putU16(out, 1); // type: icon
    putU16(out, 1); // image count
    putU8(out, width < 256 ? width : 0);
    putU8(out, height < 256 ? height : 0);
    putU8(out, 0);  // palette size: none
    putU8(out, 0);  // reserved
    putU16(out, 1); // colour planes
    putU16(out, 32);
    putU32(out, bitmapSize);
    putU32(out, 6 + 16); // offset of the bitmap: right after this one-entry directory

    putU32(out, 40); // BITMAPINFOHEADER
    putU32(out, width);
    putU32(out, height * 2); // colour rows and mask rows together
    putU16(out, 1);
    putU16(out, 32);
    putU32(out, 0); // no compression
    putU32(out, width * height * 4 + maskStride * height);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);

    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            putU8(out, static_cast<unsigned>(qBlue(line[x])));
            putU8(out, static_cast<unsigned>(qGreen(line[x])));
            putU8(out, static_cast<unsigned>(qRed(line[x])));
            putU8(out, static_cast<unsigned>(qAlpha(line[x])));
        }
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(static_cast<qsizetype>(maskStride), '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

bool writeIcon(const QImage& image, const QString& path) {
    QFile file(path);
    const QByteArray bytes = encodeIco(image);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    file.close();
    // Read it back the way the clock will, and make sure nothing was lost on the way.
    const QImage back(path);
    if (back.isNull() || back.size() != image.size() || !back.hasAlphaChannel()) {
        std::fprintf(stderr, "make_icons: %s does not read back as a %dx%d image with alpha\n",
                     qPrintable(path), image.width(), image.height());
        return false;
    }
    const QImage expected = image.convertToFormat(QImage::Format_ARGB32);
    const QImage actual = back.convertToFormat(QImage::Format_ARGB32);
    if (actual != expected) {
        std::fprintf(stderr, "make_icons: %s reads back with other pixels\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %dx%d, %lld bytes\n", qPrintable(path), back.width(), back.height(),
                QFile(path).size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <output-folder>\n");
        return 2;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    if (!outDir.exists() && !QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "make_icons: cannot create %s\n", qPrintable(outDir.path()));
        return 1;
    }
    if (!writeIcon(drawDot(), outDir.filePath("dot.ico")))
        return 1;
    if (!writeIcon(drawSun(), outDir.filePath("sun1.ico")))
        return 1;
    return 0;
}
