#pragma once

#include <QSize>
#include <QString>

class Raster;

// The wallpaper picture: the whole screen, which the map covers or is letterboxed in; a
// smaller picture would leave the desktop to fill, stretch or frame the rest as it likes.
QSize WallpaperSize(QSize screen);
// The primary screen's size in device pixels; empty when there is no screen.
QSize PrimaryScreenPixels();
// Writes `image` as a 24-bit Windows bitmap, replacing `path` in one step so the
// desktop never reads half a picture. False, with the reason in `error`, on failure.
[[nodiscard]] bool SaveWallpaperBitmap(const Raster& image, const QString& path, QString* error);
