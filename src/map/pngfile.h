#pragma once

#include "raster.h"

#include <QString>

// Writes `raster` as a 24-bit PNG file, replacing `path` only once the whole file is
// written. Tuned for speed over size: each row stores its difference from the pixel
// to the left, run-length compressed, which for a map comes out no larger than
// zlib's usual effort and several times faster. False, with the reason in `error`.
bool WritePng(const Raster& raster, const QString& path, QString* error = nullptr);
