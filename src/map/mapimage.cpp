#include "mapimage.h"

#include "datafile.h"
#include "resample.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through a callback that must not return: jump back out.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX]{};
};

// A picture is held whole in memory, three bytes a pixel; the shipped maps are
// 2048 x 1024. These bounds let a map four times as detailed in each direction through
// and refuse a few hundred bytes that claim to be gigabytes.
constexpr unsigned kMaxImageSide = 16384;
constexpr unsigned long long kMaxImagePixels = 8192ULL * 4096ULL;
// Bigger than any JPEG within those bounds needs to be.
constexpr qint64 kMaxImageFileBytes = 256LL * 1024 * 1024;

bool SizeAllowed(unsigned width, unsigned height) {
    return width <= kMaxImageSide && height <= kMaxImageSide &&
           static_cast<unsigned long long>(width) * height <= kMaxImagePixels;
}

[[noreturn]] void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr) {} // warnings of a decodable file are not worth a word

// Kept out of the function with setjmp, so no object with a destructor lives across it.
bool DecodeInto(const QByteArray& bytes, Raster& raster, ErrorManager& errors) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.output_message = OnMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!SizeAllowed(info.image_width, info.image_height)) { // before anything is allocated
        std::snprintf(errors.message, sizeof errors.message,
                      "the image is %u x %u pixels; at most %u pixels a side and %llu pixels "
                      "in all are read",
                      info.image_width, info.image_height, kMaxImageSide, kMaxImagePixels);
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGR; // also turns grayscale into three equal bytes
    jpeg_start_decompress(&info);
    raster.Resize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = raster.Row(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::optional<Raster> DecodeJpeg(const QString& path, QString* error) {
    const DataFileRead read = ReadDataFile(path, kMaxImageFileBytes);
    if (read.status != DataFileRead::Status::Read) {
        if (error)
            *error = read.status == DataFileRead::Status::Missing
                         ? QStringLiteral("No such file or directory")
                         : read.error;
        return std::nullopt;
    }
    const QByteArray& bytes = read.bytes;
    Raster raster;
    ErrorManager errors;
    if (bytes.isEmpty() || !DecodeInto(bytes, raster, errors)) {
        if (error)
            *error = bytes.isEmpty() ? QStringLiteral("empty file")
                                     : QString::fromLatin1(errors.message);
        return std::nullopt;
    }
    return raster;
}

void ShiftColumns(Raster& image, int shift) {
    const int width = image.Width();
    if (width == 0)
        return;
    shift = ((shift % width) + width) % width;
    if (shift == 0)
        return;
    const auto head = static_cast<std::size_t>(width - shift) * 3;
    const auto tail = static_cast<std::size_t>(shift) * 3;
    std::vector<std::uint8_t> saved(tail);
    for (int y = 0; y < image.Height(); ++y) {
        std::uint8_t* row = image.Row(y);
        std::memcpy(saved.data(), row + head, tail);
        std::memmove(row + tail, row, head);
        std::memcpy(row, saved.data(), tail);
    }
}

bool LoadMapImage(const QString& path, MapView view, Raster& raster, QString* error) {
    std::optional<Raster> decoded = DecodeJpeg(path, error);
    if (!decoded)
        return false;
    if (decoded->Width() != kShadeWidth) {
        Raster resized(kShadeWidth, kShadeHeight);
        ResampleBell(*decoded, resized);
        decoded = std::move(resized);
    }
    // In place: a second full-size picture would double the memory a load needs.
    ShiftColumns(*decoded, ViewShiftPixels(view, decoded->Width()));
    raster = std::move(*decoded);
    return true;
}
