#pragma once

#include <QSize>
#include <QString>

class Raster;

// The wallpaper picture: the screen's width by half of it (a 2:1 band, the map's own
// proportions), or the whole screen with full height.
QSize WallpaperSize(QSize screen, bool fullHeight);
// The primary screen's size in device pixels; empty when there is no screen.
QSize PrimaryScreenPixels();
// Writes `image` as a 24-bit Windows bitmap, replacing `path` in one step so the
// desktop never reads half a picture. False, with the reason in `error`, on failure.
bool SaveWallpaperBitmap(const Raster& image, const QString& path, QString* error);
