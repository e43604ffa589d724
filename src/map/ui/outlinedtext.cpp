#include "outlinedtext.h"

#include <QCache>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A label drawn once, ring and all, and where its image goes relative to the text's
// top-left corner.
struct Label {
    QImage image;
    QPoint offset;
};

// The glyphs' coverage, drawn once in an alpha-only image with room for the ring.
QImage Coverage(const QString& text, const QFont& font, QPoint& origin) {
    const QFontMetrics metrics(font);
    // The ink can reach past the advance and the ascent (italics, accents); the margin
    // holds that and the ring.
    const QRect ink = metrics.boundingRect(text).adjusted(-3, -3, 3, 3);
    QImage coverage(ink.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    origin = -ink.topLeft();
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(origin, text);
    return coverage;
}

// The coverage image's rows, looked up once: the ring visits every pixel's eight
// neighbours, and QImage's accessors are calls into the library.
struct CoverageRows {
    explicit CoverageRows(const QImage& coverage)
        : width(coverage.width()), height(coverage.height()) {
        rows.reserve(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y)
            rows.push_back(coverage.constScanLine(y));
    }
    int width;
    int height;
    std::vector<const uchar*> rows;
};

// The ring's coverage at one pixel: what eight black copies of the text, one pixel off in
// every direction, cover together.
int RingCoverage(const CoverageRows& coverage, int x, int y) {
    int uncovered = 255;
    for (int dy = -1; dy <= 1; ++dy) {
        if (y + dy < 0 || y + dy >= coverage.height)
            continue;
        const uchar* row = coverage.rows[static_cast<std::size_t>(y + dy)];
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx != 0 || dy != 0) && x + dx >= 0 && x + dx < coverage.width)
                uncovered = (uncovered * (255 - row[x + dx]) + 127) / 255;
        }
    }
    return 255 - uncovered;
}

// The text in its colour over the black ring, premultiplied, on a clear ground.
Label MakeLabel(const QString& text, const FontWithColour& font) {
    QPoint origin;
    const QImage coverage = Coverage(text, font.font, origin);
    const CoverageRows rows(coverage);
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    const int red = font.colour.red();
    const int green = font.colour.green();
    const int blue = font.colour.blue();
    for (int y = 0; y < rows.height; ++y) {
        const uchar* glyph = rows.rows[static_cast<std::size_t>(y)];
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < rows.width; ++x) {
            const int t = glyph[x];
            const int ring = RingCoverage(rows, x, y);
            const int alpha = t + ((255 - t) * ring + 127) / 255;
            const auto premultiplied = [t](int channel) { return (channel * t + 127) / 255; };
            out[x] = qRgba(premultiplied(red), premultiplied(green), premultiplied(blue), alpha);
        }
    }
    const QFontMetrics metrics(font.font);
    return {image, QPoint(0, metrics.ascent()) - origin};
}

QString LabelKey(const QString& text, const FontWithColour& font) {
    return font.font.key() + QLatin1Char('\n') + QString::number(font.colour.rgba()) +
           QLatin1Char('\n') + text;
}

} // namespace

void DrawOutlinedText(QPainter& painter, int x, int y, const QString& text,
                      const FontWithColour& font) {
    // The same names and times are drawn view after view: each label is made once. The
    // cache is per thread, as QPainter work may run on several.
    constexpr int kCachePixels = 1 << 20; // a few hundred labels, 4 MB at most
    thread_local QCache<QString, Label> labels(kCachePixels);
    const QString key = LabelKey(text, font);
    if (const Label* label = labels.object(key)) {
        painter.drawImage(QPoint(x, y) + label->offset, label->image);
        return;
    }
    auto made = std::make_unique<Label>(MakeLabel(text, font));
    painter.drawImage(QPoint(x, y) + made->offset, made->image);
    const auto cost = std::max<qsizetype>(1, made->image.width() * made->image.height());
    labels.insert(key, made.release(), cost); // deletes a label too big to keep
}
