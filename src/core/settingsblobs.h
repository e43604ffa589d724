#pragma once

// Byte layouts of the settings values that are kept as raw data, identical on every
// platform so values can be exchanged with installations that keep them in the
// Windows registry. All little-endian.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

// A string list as a run of zero-terminated UTF-16 strings closed by one more zero.
QByteArray EncodeMultiSz(const QStringList& strings);
// Reads strings up to the first empty one (or the end of the data).
QStringList DecodeMultiSz(const QByteArray& data);

// The Windows LOGFONTW record (92 bytes).
struct LogFont {
    std::int32_t height = 0; // negative: character height in pixels
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 400; // 400 normal, 700 bold
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 1; // the system's default character set
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::u16string faceName; // at most 31 UTF-16 units are kept
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// A font value: its colour (0x00BBGGRR, or 0xFF0000nn for system colour nn), then the
// LOGFONTW record; 96 bytes.
struct FontBlob {
    static constexpr int kSize = 96;
    std::uint32_t colour = 0;
    LogFont font;
    friend bool operator==(const FontBlob&, const FontBlob&) = default;
};
QByteArray EncodeFontBlob(const FontBlob& blob);
// Only data of exactly 96 bytes is a font.
std::optional<FontBlob> DecodeFontBlob(const QByteArray& data);

enum class WindowState : std::uint8_t { Normal = 0, Minimized = 1, Maximized = 2 };

// A window position value: state byte, three zero bytes, top, left, width, height.
struct WindowPosBlob {
    static constexpr int kSize = 20;
    WindowState state = WindowState::Normal;
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const WindowPosBlob&, const WindowPosBlob&) = default;
};
QByteArray EncodeWindowPosBlob(const WindowPosBlob& blob);
// Data shorter than 20 bytes fills the start of a zero blob; longer data is no position.
std::optional<WindowPosBlob> DecodeWindowPosBlob(const QByteArray& data);

// What a stored position does to a window when it is restored: the stored top and
// left are never applied.
struct WindowRestore {
    std::optional<int> width;  // only above 40 pixels
    std::optional<int> height; // only when one was stored
    bool maximize = false;
};
WindowRestore RestoreFromWindowPos(const WindowPosBlob& stored, bool withSize);

// The value to store for a window: a minimised or maximised window keeps the position
// and size stored at its last normal state.
WindowPosBlob WindowPosToStore(WindowPosBlob previous, WindowState state, int top, int left,
                               int width, int height, bool withSize);
