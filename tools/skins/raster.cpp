/*
 * Does the pixel work for the skins on premultiplied ARGB32 images. newCanvas gives a transparent
 * canvas, downsample box-averages a supersampled one down, and blurImage runs separable box
 * passes, which paintShadow uses to soften an outline filled on its own layer. fillPerPixel calls
 * a shader at each device-pixel centre in an area's bounding box and clips the result to the area.
 * The colour helpers work on straight colours, and toPremultiplied converts one for shaders that
 * return raw pixels.
 */
#include "raster.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

QImage newCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage downsample(const QImage& big, int factor) {
    const QImage source = big.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Integer division drops any rows or columns beyond a whole block: a width of 403 at factor 4
    // gives 100 pixels and ignores the last 3.
    const int width = source.width() / factor;
    const int height = source.height() / factor;
    const int count = factor * factor;
    QImage small(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const auto* in =
                    reinterpret_cast<const QRgb*>(source.constScanLine(y * factor + dy));
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = in[x * factor + dx];
                    sum[0] += qAlpha(p);
                    sum[1] += qRed(p);
                    sum[2] += qGreen(p);
                    sum[3] += qBlue(p);
                }
            }
            // Rounds to nearest: at factor 4, a sum of 8 over 16 samples gives (8 + 8) / 16 = 1.
            // Averaging premultiplied values weights colour by coverage, so transparent samples
            // add no colour.
            const auto avg = [&](int s) { return (s + count / 2) / count; };
            out[x] = qRgba(avg(sum[1]), avg(sum[2]), avg(sum[3]), avg(sum[0]));
        }
    }
    return small;
}

namespace {

// One box pass over `count` samples spaced `stride` apart, with the edges held at zero
// (nothing lies beyond a transparent canvas).
void boxPass(QRgb* data, int count, int stride, int radius) {
    // The samples are copied first because the pass writes its results back into pixels it still
    // has to read.
    std::vector<QRgb> line(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        line[static_cast<size_t>(i)] = data[i * stride];
    const int window = 2 * radius + 1;
    int sum[4] = {0, 0, 0, 0};
    const auto add = [&](int i, int sign) {
        if (i < 0 || i >= count)
            return;
        const QRgb p = line[static_cast<size_t>(i)];
        sum[0] += sign * qAlpha(p);
        sum[1] += sign * qRed(p);
        sum[2] += sign * qGreen(p);
        sum[3] += sign * qBlue(p);
    };
    // Primes the window with samples −radius to radius − 1. Each step then adds the leading
    // sample, writes the average and drops the trailing one. Samples beyond either end count as
    // zero while the divisor stays 2·radius + 1, so edges fade towards transparent.
    for (int i = -radius; i < radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        const auto avg = [&](int s) { return (s + window / 2) / window; };
        data[i * stride] = qRgba(avg(sum[1]), avg(sum[2]), avg(sum[3]), avg(sum[0]));
        add(i - radius, -1);
    }
}

} // namespace

void blurImage(QImage& image, int radius) {
    if (radius <= 0)
        return;
    // Three box passes approximate a Gaussian; each widens the spread by its own radius,
    // so together they reach `radius` pixels beyond an edge.
    const int boxRadius = std::max(1, radius / 3);
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const int width = image.width();
    const int height = image.height();
    // Pixels per scan line including padding, so the column passes step by whole lines.
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxPass(bits + y * stride, width, 1, boxRadius);
        for (int x = 0; x < width; ++x)
            boxPass(bits + x, height, stride, boxRadius);
    }
}

void paintShadow(QPainter& painter, const QPainterPath& outline, QColor colour, double blur,
                 QPointF offset) {
    QPaintDevice* device = painter.device();
    QImage layer = newCanvas(device->width(), device->height());
    // The layer takes the painter's full transform, so the outline lands on the same device pixels
    // it would cover on the target.
    const QTransform transform = painter.transform();
    {
        QPainter shadow(&layer);
        shadow.setRenderHint(QPainter::Antialiasing);
        shadow.setTransform(transform);
        shadow.translate(offset);
        shadow.fillPath(outline, colour);
    }
    // The square root of the determinant's size is the average scale: a transform scaling by 4 has
    // determinant 16, so a blur of 2 units becomes 8 pixels.
    const double pixelsPerUnit = std::sqrt(std::abs(transform.determinant()));
    blurImage(layer, static_cast<int>(std::lround(blur * pixelsPerUnit)));
    painter.save();
    // The layer is already in device pixels, so it is drawn untransformed at (0, 0), and restore
    // brings the painter's transform back.
    painter.resetTransform();
    painter.drawImage(0, 0, layer);
    painter.restore();
}

void fillPerPixel(QPainter& painter, const QPainterPath& area, const PixelShader& shade) {
    const QTransform toDevice = painter.transform();
    const QTransform toLocal = toDevice.inverted();
    const QRect deviceRect(0, 0, painter.device()->width(), painter.device()->height());
    // The area's bounds in device pixels, cut to the device, so an area wholly off the canvas
    // returns early.
    const QRect box = toDevice.mapRect(area.boundingRect()).toAlignedRect() & deviceRect;
    if (box.isEmpty())
        return;
    QImage tile(box.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < box.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < box.width(); ++x)
            line[x] = shade(toLocal.map(QPointF(box.left() + x + 0.5, box.top() + y + 0.5)));
    }
    painter.save();
    // IntersectClip narrows any existing clip to the area, so box pixels outside the area are not
    // drawn.
    painter.setClipPath(area, Qt::IntersectClip);
    painter.resetTransform();
    painter.drawImage(box.topLeft(), tile);
    painter.restore();
}

QColor mixColours(QColor a, QColor b, double t) {
    // t is clamped, so values below 0 give a and values above 1 give b.
    t = std::clamp(t, 0.0, 1.0);
    const auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())),
                            static_cast<float>(mix(a.greenF(), b.greenF())),
                            static_cast<float>(mix(a.blueF(), b.blueF())),
                            static_cast<float>(mix(a.alphaF(), b.alphaF())));
}

QColor scaleColour(QColor c, double factor) {
    // Factors up to 1 multiply each channel, and negative ones give black. Above 1, the excess
    // mixes towards white of the same alpha: 1.5 goes halfway to white, and 2 or more reaches it.
    if (factor <= 1.0) {
        const auto f = static_cast<float>(std::max(0.0, factor));
        return QColor::fromRgbF(c.redF() * f, c.greenF() * f, c.blueF() * f, c.alphaF());
    }
    return mixColours(c, QColor(255, 255, 255, c.alpha()), factor - 1.0);
}

QRgb toPremultiplied(QColor c) {
    return qPremultiply(c.rgba());
}
