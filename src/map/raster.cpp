#include "raster.h"

#include <cstring>
#include <utility>

std::size_t Raster::Bytes() const {
    // At least one spare byte per row and four at the end, so a pixel may be moved as
    // four bytes at once.
    return static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_) + 4;
}

void Raster::Resize(int width, int height) {
    if (width == width_ && height == height_ && data_)
        return;
    width_ = width;
    height_ = height;
    stride_ = (width * 3 + 4) & ~3;
    data_.reset(); // the old picture goes before the new one is made
    data_ = AllocatePageBuffer(Bytes());
}

Raster::Raster(const Raster& other) {
    *this = other;
}

Raster& Raster::operator=(const Raster& other) {
    if (this == &other)
        return *this;
    if (!other.data_) {
        *this = Raster();
        return *this;
    }
    Resize(other.width_, other.height_);
    std::memcpy(data_.get(), other.data_.get(), Bytes());
    return *this;
}

Raster::Raster(Raster&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      stride_(std::exchange(other.stride_, 0)), data_(std::move(other.data_)) {}

Raster& Raster::operator=(Raster&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    stride_ = std::exchange(other.stride_, 0);
    data_ = std::move(other.data_);
    return *this;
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
