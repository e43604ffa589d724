#pragma once

#include <QString>

class Raster;

// Writes `raster` as a 24-bit BMP, the whole picture or nothing: an old file at `path`
// stays as it was when the picture cannot be written. False with the reason (without
// the file's name) in `reason`.
[[nodiscard]] bool WriteBmp(const Raster& raster, const QString& path, QString* reason = nullptr);
