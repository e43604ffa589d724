/*
 * Packs QImage rows into the X server's ZPixmap layout for true-colour formats. Each pixel's 8-bit
 * red, green and blue are scaled into the widths of the visual's masks, shifted into place,
 * combined, and written in the server's byte order. Each row is padded as the server asks. Only
 * formats that pass Supported(), with whole bytes per pixel, pack correctly.
 */
#include "x11pixelformat.h"

#include <QImage>

#include <bit>

namespace {

// An 8-bit colour channel placed into the bits of `mask`.
std::uint32_t Channel(int value, std::uint32_t mask) {
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const auto v = static_cast<std::uint32_t>(value);
    // The 8 bits are cut or widened to the mask's width, then shifted to its lowest set bit. With
    // 5-6-5 masks, red 255 under 0xf800 gives 31 << 11, and green 128 under 0x07e0 gives 32 << 5.
    const std::uint32_t scaled = bits <= 8 ? v >> (8 - bits) : v << (bits - 8);
    return (scaled << shift) & mask;
}

} // namespace

bool X11PixelFormat::Supported() const {
    return (bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32) &&
           (scanlinePad == 8 || scanlinePad == 16 || scanlinePad == 32) && redMask != 0 &&
           greenMask != 0 && blueMask != 0;
}

int X11PixelFormat::Stride(int width) const {
    const int bits = width * bitsPerPixel;
    // The row's bits are rounded up to the pad, then turned into bytes. For example, width 3 at 24
    // bits is 72 bits, padded to 32 gives 96 bits, which is 12 bytes.
    return (bits + scanlinePad - 1) / scanlinePad * scanlinePad / 8;
}

QByteArray PackZPixmapRows(const QImage& image, int firstRow, int rowCount,
                           const X11PixelFormat& format) {
    // Format_RGB32 holds one QRgb per pixel, so its scanlines can be read as QRgb arrays. Any
    // other format is converted first.
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const int stride = format.Stride(rgb.width());
    const int bytesPerPixel = format.bitsPerPixel / 8;
    // The buffer is zero-filled, so the padding bytes at each row's end are defined.
    QByteArray packed(qsizetype(stride) * rowCount, '\0');
    for (int row = 0; row < rowCount; ++row) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(firstRow + row));
        auto* target = reinterpret_cast<std::uint8_t*>(packed.data()) + qsizetype(stride) * row;
        for (int x = 0; x < rgb.width(); ++x, target += bytesPerPixel) {
            const QRgb pixel = source[x];
            const std::uint32_t value = Channel(qRed(pixel), format.redMask) |
                                        Channel(qGreen(pixel), format.greenMask) |
                                        Channel(qBlue(pixel), format.blueMask);
            for (int k = 0; k < bytesPerPixel; ++k) {
                // Only the low bytesPerPixel bytes of the value are written. They go lowest byte
                // first, or highest first when msbFirst is set; at 24 bits that is bytes 2, 1, 0.
                const int byte = format.msbFirst ? bytesPerPixel - 1 - k : k;
                target[k] = static_cast<std::uint8_t>(value >> (8 * byte));
            }
        }
    }
    return packed;
}
