#include "pngfile.h"

#include <QSaveFile>

#include <csetjmp>

#include <png.h>
#include <zlib.h>

namespace {

// libpng reports fatal errors through a callback that must not return: jump back out.
struct ErrorState {
    std::jmp_buf jump{};
    QString message;
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ErrorState*>(png_get_error_ptr(png));
    state->message = QString::fromLatin1(message);
    std::longjmp(state->jump, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<QSaveFile*>(png_get_io_ptr(png));
    const auto size = static_cast<qint64>(length);
    if (file->write(reinterpret_cast<const char*>(data), size) != size)
        png_error(png, "the file could not be written");
}

void FlushNothing(png_structp) {}

// Kept out of WritePng, so no object with a destructor lives across the setjmp.
bool Encode(const Raster& raster, QSaveFile& file, ErrorState& state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(state.jump)) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, WriteBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(raster.Width()),
                 static_cast<png_uint_32>(raster.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Stored, not compressed: deflating a photographic map took a third of a whole render
    // for a file four times smaller. Any viewer reads it; the pixels are the same.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_NO_COMPRESSION);
    png_write_info(png, info);
    png_set_bgr(png); // the raster's byte order; the file stores red first
    for (int y = 0; y < raster.Height(); ++y)
        png_write_row(png, raster.Row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool WritePng(const Raster& raster, const QString& path, QString* error) {
    QSaveFile file(path);
    ErrorState state;
    bool written = false;
    if (raster.IsEmpty())
        state.message = QStringLiteral("the picture is empty");
    else if (!file.open(QIODevice::WriteOnly))
        state.message = file.errorString();
    else
        written = Encode(raster, file, state) && file.commit();
    if (!written && error)
        *error = state.message.isEmpty() ? file.errorString() : state.message;
    return written;
}
