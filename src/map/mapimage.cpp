#include "mapimage.h"

#include "resample.h"

#include <QFile>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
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
