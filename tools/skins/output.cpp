/*
 * Writes the generated images and INI text to disk, then reopens each image from its path and
 * compares it with what was meant to be stored. writePng leaves encoding to Qt's writer, while
 * writeBmp assembles the bitmap bytes itself and hands them to writeBytes; both finish with
 * sameAfterReading. The INI builders only assemble CR LF text in memory through putLine, for the
 * caller to pass to writeBytes. Each failure prints a make_skins message to stderr and returns
 * false.
 */
#include "output.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <cstdio>

namespace {

// Both images are converted to the same format before comparing, so a file that decodes into
// another pixel format still passes when its pixels match.
bool sameAfterReading(const QImage& written, const QString& path, QImage::Format format) {
    const QImage back(path);
    if (back.isNull() || back.size() != written.size()) {
        std::fprintf(stderr, "make_skins: %s does not read back as a %dx%d image\n",
                     qPrintable(path), written.width(), written.height());
        return false;
    }
    if (back.convertToFormat(format) != written.convertToFormat(format)) {
        std::fprintf(stderr, "make_skins: %s reads back with other pixels\n", qPrintable(path));
        return false;
    }
    return true;
}

// Little-endian, as the bitmap header needs: 0x1234 appends the byte 0x34, then 0x12.
void putU16(QByteArray& out, unsigned v) {
    out.append(static_cast<char>(v & 0xffu));
    out.append(static_cast<char>((v >> 8) & 0xffu));
}

void putU32(QByteArray& out, unsigned v) {
    putU16(out, v & 0xffffu);
    putU16(out, v >> 16);
}

// Windows INI text: CR LF line ends, as the file's own platform writes them.
void putLine(QByteArray& out, const QString& line) {
    // Characters outside Latin-1 do not survive toLatin1.
    out.append(line.toLatin1());
    out.append("\r\n");
}

} // namespace

bool writeBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    // A short write or a failed flush counts as failure, not only a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make_skins: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePng(const QImage& image, const QString& path) {
    // Converted to straight ARGB32 so that the encoder and the read-back comparison both see the
    // same unpremultiplied pixels.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    QImageWriter writer(path, "png");
    writer.setQuality(0); // Qt maps quality 0 to zlib's strongest level
    if (!writer.write(straight)) {
        std::fprintf(stderr, "make_skins: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return sameAfterReading(straight, path, QImage::Format_ARGB32);
}

bool writeBmp(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<unsigned>(rgb.width());
    const auto height = static_cast<unsigned>(rgb.height());
    // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes of colour,
    // rounded up to a stride of 16.
    const unsigned stride = (width * 3 + 3) / 4 * 4;
    const unsigned pixelBytes = stride * height;
    QByteArray out;
    out.append("BM");
    // Total file size: the 14-byte file header, the 40-byte info header, then the pixels.
    putU32(out, 14 + 40 + pixelBytes);
    putU32(out, 0);       // reserved
    putU32(out, 14 + 40); // offset of the pixels
    putU32(out, 40);      // BITMAPINFOHEADER
    putU32(out, width);
    putU32(out, height); // positive: rows bottom up
    putU16(out, 1);      // planes
    putU16(out, 24);
    putU32(out, 0); // no compression
    putU32(out, pixelBytes);
    putU32(out, 2835); // 72 dots per inch
    putU32(out, 2835);
    putU32(out, 0);
    putU32(out, 0);
    // Rows go out from the bottom of the image up, to match the positive height. Each row starts
    // as zeros, so its padding bytes stay zero.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        QByteArray row(static_cast<qsizetype>(stride), '\0');
        const uchar* line = rgb.constScanLine(y);
        for (unsigned x = 0; x < width; ++x) {
            // The bitmap stores blue, green, red, the reverse of RGB888's byte order.
            row[x * 3 + 0] = static_cast<char>(line[x * 3 + 2]); // blue
            row[x * 3 + 1] = static_cast<char>(line[x * 3 + 1]); // green
            row[x * 3 + 2] = static_cast<char>(line[x * 3 + 0]); // red
        }
        out.append(row);
    }
    return writeBytes(out, path) && sameAfterReading(rgb, path, QImage::Format_RGB888);
}

QByteArray analogIni(const std::vector<AnalogTheme>& themes, const std::vector<HandFiles>& files) {
    QByteArray out;
    // files[i] belongs to themes[i], so files needs at least as many entries as themes.
    for (size_t i = 0; i < themes.size(); ++i) {
        const AnalogTheme& theme = themes[i];
        const HandFiles& f = files[i];
        // A blank line separates the sections, with none before the first.
        if (i > 0)
            putLine(out, QString());
        putLine(out, "[" + theme.name + "]");
        putLine(out, "SecondImage=" + f.second);
        putLine(out, "RoundImage=" + f.cap);
        putLine(out, "HourImage=" + f.hour);
        putLine(out, "MinuteImage=" + f.minute);
        putLine(out, QStringLiteral("TYCity=%1").arg(theme.cityTop));
        putLine(out, QStringLiteral("TYDate=%1").arg(theme.timeTop));
        putLine(out, theme.whiteText ? "TextColor=White" : "TextColor=Black");
        putLine(out, QStringLiteral("TXHour=%1").arg(f.hourPivot.x()));
        putLine(out, QStringLiteral("TYHour=%1").arg(f.hourPivot.y()));
        putLine(out, QStringLiteral("TXMinute=%1").arg(f.minutePivot.x()));
        putLine(out, QStringLiteral("TYMinute=%1").arg(f.minutePivot.y()));
        putLine(out, QStringLiteral("TXSecond=%1").arg(f.secondPivot.x()));
        putLine(out, QStringLiteral("TYSecond=%1").arg(f.secondPivot.y()));
    }
    return out;
}

QByteArray digitalIni(const std::vector<DigitalTheme>& themes) {
    QByteArray out;
    // Sections come out in the order of the vector, and readIni in the previews keeps file order.
    for (size_t i = 0; i < themes.size(); ++i) {
        const DigitalTheme& theme = themes[i];
        if (i > 0)
            putLine(out, QString());
        putLine(out, "[" + theme.name + "]");
        putLine(out, QStringLiteral("TimeColor=%1").arg(colourValue(theme.timeColour)));
        putLine(out, QStringLiteral("DateColor=%1").arg(colourValue(theme.dateColour)));
        putLine(out, QStringLiteral("CityColor=%1").arg(colourValue(theme.cityColour)));
    }
    return out;
}
