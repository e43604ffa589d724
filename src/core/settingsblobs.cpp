/*
 * Converts settings between their in-memory form and the raw little-endian bytes the store holds:
 * zero-separated string lists, a fixed-size font record and a window-position record. Writer and
 * Reader are forward-only cursors over a byte array, and each encoder and its decoder step through
 * the fields in the same order, so changing one means changing the other. The last two functions
 * decide which stored window fields are applied when a window is restored, and which are
 * overwritten when its position is saved.
 */
#include "settingsblobs.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr int kFaceNameUnits = 32;

class Writer {
public:
    // The buffer is zero-filled at the record's full size, so skipped bytes and everything past
    // the last field written stay zero.
    explicit Writer(int size) : data_(size, '\0') {}
    void Int32(std::int32_t value) {
        qToLittleEndian(value, data_.data() + pos_);
        pos_ += 4;
    }
    void UInt32(std::uint32_t value) {
        qToLittleEndian(value, data_.data() + pos_);
        pos_ += 4;
    }
    void Byte(std::uint8_t value) { data_[pos_++] = static_cast<char>(value); }
    void UInt16(char16_t value) {
        qToLittleEndian(static_cast<quint16>(value), data_.data() + pos_);
        pos_ += 2;
    }
    void Skip(int bytes) { pos_ += bytes; }
    QByteArray Take() { return data_; }

private:
    QByteArray data_;
    int pos_ = 0;
};

// Reads at the cursor with no bounds check, so each decoder first makes the data full size:
// DecodeFontBlob demands the exact size and DecodeWindowPosBlob pads. Only a reference is held, so
// the array must outlive the Reader.
class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data) {}
    std::int32_t Int32() { return qFromLittleEndian<std::int32_t>(Advance(4)); }
    std::uint32_t UInt32() { return qFromLittleEndian<std::uint32_t>(Advance(4)); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(*Advance(1)); }
    char16_t UInt16() { return static_cast<char16_t>(qFromLittleEndian<quint16>(Advance(2))); }
    void Skip(int bytes) { pos_ += bytes; }

private:
    const char* Advance(int bytes) {
        const char* at = data_.constData() + pos_;
        pos_ += bytes;
        return at;
    }
    const QByteArray& data_;
    int pos_ = 0;
};

} // namespace

// Writes each character as two bytes, low byte first, ends each string with a zero unit and the
// list with one more. {"ab","c"} gives a,0,b,0,0,0,c,0,0,0,0,0, which is 12 bytes; an empty list
// gives two zero bytes.
QByteArray EncodeMultiSz(const QStringList& strings) {
    QByteArray data;
    for (const QString& s : strings) {
        for (const QChar c : s) {
            data.append(static_cast<char>(c.unicode() & 0xFF));
            data.append(static_cast<char>(c.unicode() >> 8));
        }
        data.append(2, '\0');
    }
    data.append(2, '\0');
    return data;
}

// Reads two bytes at a time. A zero unit ends the current string, and a zero that follows another
// (an empty string) ends the list, so nothing after it is read. The 12 bytes above give
// {"ab","c"}, and an odd last byte is ignored.
QStringList DecodeMultiSz(const QByteArray& data) {
    QStringList strings;
    QString current;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const auto unit = qFromLittleEndian<quint16>(data.constData() + i);
        if (unit != 0) {
            current.append(QChar(unit));
            continue;
        }
        if (current.isEmpty())
            break;
        strings.append(current);
        current.clear();
    }
    if (!current.isEmpty()) // data that ends without its terminator
        strings.append(current);
    return strings;
}

QByteArray EncodeFontBlob(const FontBlob& blob) {
    Writer out(FontBlob::kSize);
    out.UInt32(blob.colour);
    const LogFont& f = blob.font;
    for (std::int32_t v : {f.height, f.width, f.escapement, f.orientation, f.weight})
        out.Int32(v);
    for (std::uint8_t v : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision,
                           f.clipPrecision, f.quality, f.pitchAndFamily})
        out.Byte(v);
    // The name field holds 32 units. At most 31 are written so that at least one zero remains as
    // its terminator, and a longer name is cut.
    const auto units = std::min<std::size_t>(f.faceName.size(), kFaceNameUnits - 1);
    for (std::size_t i = 0; i < units; ++i)
        out.UInt16(f.faceName[i]);
    return out.Take(); // the rest of the name field stays zero
}

std::optional<FontBlob> DecodeFontBlob(const QByteArray& data) {
    // Anything but the exact size gives nullopt rather than a partly read font.
    if (data.size() != FontBlob::kSize)
        return std::nullopt;
    Reader in(data);
    FontBlob blob;
    blob.colour = in.UInt32();
    LogFont& f = blob.font;
    for (std::int32_t* v : {&f.height, &f.width, &f.escapement, &f.orientation, &f.weight})
        *v = in.Int32();
    for (std::uint8_t* v : {&f.italic, &f.underline, &f.strikeOut, &f.charSet, &f.outPrecision,
                            &f.clipPrecision, &f.quality, &f.pitchAndFamily})
        *v = in.Byte();
    // Reads up to 31 units and stops at the first zero; the 32nd unit is never read.
    for (int i = 0; i < kFaceNameUnits - 1; ++i) {
        const char16_t unit = in.UInt16();
        if (unit == 0)
            break;
        f.faceName.push_back(unit);
    }
    return blob;
}

QByteArray EncodeWindowPosBlob(const WindowPosBlob& blob) {
    Writer out(WindowPosBlob::kSize);
    // One state byte and three zero bytes come first, then the four ints in the same top, left,
    // width, height order that the decoder reads.
    out.Byte(static_cast<std::uint8_t>(blob.state));
    out.Skip(3);
    for (std::int32_t v : {blob.top, blob.left, blob.width, blob.height})
        out.Int32(v);
    return out.Take();
}

std::optional<WindowPosBlob> DecodeWindowPosBlob(const QByteArray& data) {
    // Shorter data is accepted and padded with zeros, so fields it lacks read as 0. For example, 4
    // bytes of state and padding give a top, left, width and height of 0. Longer data is refused.
    if (data.size() > WindowPosBlob::kSize)
        return std::nullopt;
    QByteArray padded = data;
    padded.append(WindowPosBlob::kSize - data.size(), '\0');
    Reader in(padded);
    WindowPosBlob blob;
    blob.state = static_cast<WindowState>(in.Byte());
    in.Skip(3);
    for (std::int32_t* v : {&blob.top, &blob.left, &blob.width, &blob.height})
        *v = in.Int32();
    return blob;
}

WindowRestore RestoreFromWindowPos(const WindowPosBlob& stored, bool withSize) {
    WindowRestore restore;
    if (withSize) {
        // A width of 40 or less is not applied, and the restore keeps its default width.
        if (stored.width > 40)
            restore.width = stored.width;
        // A window never takes a zero height from a value that held none.
        if (stored.height > 0)
            restore.height = stored.height;
    }
    // Maximize follows the stored state whether or not the size is restored.
    restore.maximize = stored.state == WindowState::Maximized;
    return restore;
}

WindowPosBlob WindowPosToStore(WindowPosBlob previous, WindowState state, int top, int left,
                               int width, int height, bool withSize) {
    previous.state = state;
    // Only a normal window's place is recorded. A maximized or minimized window keeps the previous
    // top, left and size, so a later restore returns to the last normal place.
    if (state != WindowState::Normal)
        return previous;
    previous.top = top;
    previous.left = left;
    // Without withSize, the earlier width and height are kept.
    if (withSize) {
        previous.width = width;
        previous.height = height;
    }
    return previous;
}
