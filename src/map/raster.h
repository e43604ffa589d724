#pragma once

#include "pagebuffer.h"

#include <cstdint>

// A 24-bit picture: three bytes per pixel in the order blue, green, red, rows from top
// to bottom. Rows are padded to four bytes so a QImage can wrap the data without a copy.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height) { Resize(width, height); }
    Raster(const Raster& other);
    Raster& operator=(const Raster& other);
    Raster(Raster&& other) noexcept;
    Raster& operator=(Raster&& other) noexcept;
    ~Raster() = default;

    // A new size clears the picture to black; the same size keeps it.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }

    std::uint8_t* Row(int y) { return data_.get() + static_cast<std::size_t>(y) * stride_; }
    const std::uint8_t* Row(int y) const {
        return data_.get() + static_cast<std::size_t>(y) * stride_;
    }
    std::uint8_t* Data() { return data_.get(); }
    const std::uint8_t* Data() const { return data_.get(); }

    // The colour value used in comparisons: B * 65536 + G * 256 + R.
    std::uint32_t Value(int x, int y) const;
    void Set(int x, int y, std::uint8_t blue, std::uint8_t green, std::uint8_t red);

private:
    std::size_t Bytes() const;

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    // Comes from the system already zero: a new picture costs no pass over its bytes
    // before it is written.
    PageBuffer data_;
};
