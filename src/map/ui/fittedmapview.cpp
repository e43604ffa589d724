/*
 * Fits the map to a screen of any shape. CropMap gives the scaled map size, the part of it that
 * shows and the rectangle that part lands on. The map is resampled into a raster of the scaled
 * size, its shown part is copied into the screen image, and the overlay is drawn clipped to that
 * rectangle. Pixels are handled as three packed bytes each.
 */
#include "fittedmapview.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBytesPerPixel = 3;

void Blacken(Raster& image) {
    for (int y = 0; y < image.Height(); ++y)
        std::memset(image.Row(y), 0, static_cast<std::size_t>(image.Width()) * kBytesPerPixel);
}

// Copies the part `from` of `source` to `image` with its top-left corner at `to`.
void CopyPart(const Raster& source, const QRect& from, Raster& image, const QPoint& to) {
    // Nothing here clips: `from` must lie inside `source`, and the landing rectangle inside
    // `image`.
    const auto rowBytes = static_cast<std::size_t>(from.width()) * kBytesPerPixel;
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(image.Row(to.y() + y) + static_cast<std::size_t>(to.x()) * kBytesPerPixel,
                    source.Row(from.y() + y) + static_cast<std::size_t>(from.x()) * kBytesPerPixel,
                    rowBytes);
}

QSize MapSize(const MapViewSources& sources) {
    if (sources.shade && !sources.shade->IsEmpty())
        return {sources.shade->Width(), sources.shade->Height()};
    // With no shade raster yet, the crop is worked out for a 2:1 map of 2048 by 1024.
    return {2048, 1024};
}

} // namespace

void DrawFittedMapView(Raster& image, const MapViewSources& sources, const MapViewOptions& options,
                       bool showTimes, const FontWithColour& cityFont, TDateTime localNow,
                       MapFit fit) {
    const QSize screen(image.Width(), image.Height());
    const MapCrop crop = CropMap(MapSize(sources), screen, fit);
    // Nothing of the map lands on the screen, so the image is left as it was.
    if (crop.shown.isEmpty())
        return;
    // With no crop and no bars, the plain view draws straight into the screen image.
    if (crop.scaledMap == screen) { // a screen of the map's own shape
        DrawMapView(image, sources, options, showTimes, cityFont, localNow);
        return;
    }
    Raster scaled(crop.scaledMap.width(), crop.scaledMap.height());
    FillMapImage(scaled, sources);
    // Bars are needed only when the map covers less than the whole screen; a covering crop writes
    // every pixel.
    if (crop.target != QRect(QPoint(0, 0), screen))
        Blacken(image);
    CopyPart(scaled, crop.shown, image, crop.target.topLeft());
    DrawMapOverlayCropped(image, crop, sources, options, showTimes, cityFont, localNow);
}
