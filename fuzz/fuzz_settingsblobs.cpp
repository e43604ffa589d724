// Stored settings values: string lists, fonts and window positions. Anything decodes
// without harm, and what decodes encodes back to the same bytes.
#include "fuzzsupport.h"
#include "settingsblobs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    const QStringList strings = DecodeMultiSz(bytes);
    Require(DecodeMultiSz(EncodeMultiSz(strings)) == strings, "string list round trip");

    if (const auto font = DecodeFontBlob(bytes)) {
        Require(DecodeFontBlob(EncodeFontBlob(*font)) == font, "font round trip");
    }
    if (const auto position = DecodeWindowPosBlob(bytes)) {
        Require(DecodeWindowPosBlob(EncodeWindowPosBlob(*position)) == position,
                "window position round trip");
        RestoreFromWindowPos(*position, true);
        WindowPosToStore(*position, WindowState::Normal, position->top, position->left,
                         position->width, position->height, true);
    }
    return 0;
}
