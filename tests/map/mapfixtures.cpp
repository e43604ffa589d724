/*
 * Builds JPEG fixtures and reads raster pixels back as colours, compared per channel within a
 * tolerance.
 */
#include "mapfixtures.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>

void WriteSolidJpeg(const QString& path, int width, int height, QColor colour, QColor firstColumn) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    if (firstColumn.isValid()) {
        QPainter painter(&image);
        // The stripe covers columns 0 to 7.
        painter.fillRect(0, 0, 8, height, firstColumn);
    }
    if (!image.save(path, "JPG", 100))
        qFatal("cannot write %s", qPrintable(path));
}

QColor PixelAt(const Raster& raster, int x, int y) {
    const std::uint8_t* p = raster.Row(y) + x * 3;
    // Each raster pixel takes three bytes stored blue, green, red, so they are reversed into the
    // QColor.
    return QColor(p[2], p[1], p[0]);
}

bool Near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
