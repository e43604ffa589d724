#pragma once

#include <QByteArray>

#include <cstdint>

class QImage;

// How an X server lays out the pixels of a picture of the root window's depth.
struct X11PixelFormat {
    int bitsPerPixel = 32;
    int scanlinePad = 32; // each row is padded to a multiple of this many bits
    std::uint32_t redMask = 0xff0000;
    std::uint32_t greenMask = 0x00ff00;
    std::uint32_t blueMask = 0x0000ff;
    bool msbFirst = false; // the server's byte order

    // 16, 24 and 32 bits a pixel, true colour.
    bool Supported() const;
    int Stride(int width) const;
};

// Rows `firstRow` .. `firstRow + rowCount - 1` of `image`, packed as the server's
// ZPixmap data of `format` for a put-image request.
QByteArray PackZPixmapRows(const QImage& image, int firstRow, int rowCount,
                           const X11PixelFormat& format);
