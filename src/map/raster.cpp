#include "raster.h"

void Raster::Resize(int width, int height) {
    if (width == width_ && height == height_ && !data_.empty())
        return;
    width_ = width;
    height_ = height;
    // At least one spare byte per row and four at the end, so a pixel may be moved as
    // four bytes at once.
    stride_ = (width * 3 + 4) & ~3;
    data_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height) + 4, 0);
}

std::uint32_t Raster::Value(int x, int y) const {
    const std::uint8_t* p = Row(y) + x * 3;
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

void Raster::Set(int x, int y, std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
    std::uint8_t* p = Row(y) + x * 3;
    p[0] = blue;
    p[1] = green;
    p[2] = red;
}
