#pragma once

#include <cstddef>
#include <cstdint>

// PNG's row filters for 24-bit pixels (three bytes, red first). Each row is stored as
// its difference from a prediction; a deflater packs small, repeated differences far
// better than the pixels themselves.

// Copies `pixels` pixels from blue-green-red order to red-green-blue.
void BgrToRgb(const std::uint8_t* bgr, std::size_t pixels, std::uint8_t* rgb);

// Writes the filter type byte and then `bytes` filtered bytes of `row` to `out`, with
// whichever of the Sub, Up and Paeth filters leaves the smallest differences (libpng's
// "sum of absolute differences" rule). `above` is the row before in the same order, all
// zero for the first row. `scratch` holds `bytes` bytes.
void FilterPngRow(const std::uint8_t* above, const std::uint8_t* row, std::size_t bytes,
                  std::uint8_t* out, std::uint8_t* scratch);
