#pragma once

#include "raster.h"

#include <QString>

// Writes `raster` as a 24-bit PNG file, replacing `path` only once the whole file is
// written. Tuned for speed first, then size: each row takes whichever of the Sub, Up
// and Paeth filters leaves the smallest differences, and strips of about 256 KiB of
// rows are deflated at the fastest level on up to four processors at once (see
// pngdeflate.h). A photographic 2048x1024 map comes out at about a fifth of its raw
// pixels, in less time than storing them uncompressed took. False, with the reason in
// `error`.
[[nodiscard]] bool WritePng(const Raster& raster, const QString& path, QString* error = nullptr);
