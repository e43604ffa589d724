#pragma once

#include "projection.h"
#include "raster.h"

#include <QString>

#include <optional>

inline constexpr int kShadeWidth = 2048;
inline constexpr int kShadeHeight = 1024;

// Decodes a JPEG file straight to 24-bit blue-green-red; grayscale files come out as
// gray pixels. nullopt, with the reason in `error`, when the file is missing or broken.
[[nodiscard]] std::optional<Raster> DecodeJpeg(const QString& path, QString* error = nullptr);

// Loads a Greenwich-centred world image into `raster` for the view: an image that is not
// 2048 pixels wide is first resized to 2048 x 1024, then the columns move right by the
// view's shift (wrapping round). False, leaving `raster` alone, when it cannot be decoded.
[[nodiscard]] bool LoadMapImage(const QString& path, MapView view, Raster& raster,
                                QString* error = nullptr);

// Moves every column x of `image` to (x + shift) mod width, in place.
void ShiftColumns(Raster& image, int shift);
