#include "facemask.h"

#include <QImage>

namespace {

constexpr int kOpaqueFrom = 128;

// The runs of more than half opaque pixels in row `y`, added to `region`.
void AddOpaqueRuns(const QImage& picture, int y, QRegion& region) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    int x = 0;
    while (x < picture.width()) {
        while (x < picture.width() && qAlpha(row[x]) < kOpaqueFrom)
            ++x;
        const int start = x;
        while (x < picture.width() && qAlpha(row[x]) >= kOpaqueFrom)
            ++x;
        if (x > start)
            region += QRect(start, y, x - start, 1);
    }
}

} // namespace

QRegion RegionFromAlpha(const QImage& picture, QSize size) {
    if (picture.isNull() || size.isEmpty())
        return {};
    QImage scaled = picture.size() == size
                        ? picture
                        : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled = scaled.convertToFormat(QImage::Format_ARGB32);
    QRegion region;
    for (int y = 0; y < scaled.height(); ++y)
        AddOpaqueRuns(scaled, y, region);
    return region;
}

QImage WithoutTransparency(const QImage& picture) {
    // Un-premultiplied first: dropping the alpha of a premultiplied pixel would keep the
    // darkened colour.
    return picture.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
}
