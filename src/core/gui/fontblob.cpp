#include "fontblob.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Larger than any screen text needs; a stored height beyond it is taken as this.
constexpr long long kMaxFontPixels = 1000;

constexpr std::uint32_t kSystemColourFlag = 0xFF000000;
constexpr double kLogicalDpi = 96.0;

QPalette::ColorRole RoleOfSystemColour(std::uint32_t index) {
    switch (index) {
    case 5: // window background
        return QPalette::Base;
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 15: // button face
        return QPalette::Button;
    case 18:
        return QPalette::ButtonText;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    default: // window and menu text, captions and the rest
        return QPalette::WindowText;
    }
}

int PixelHeight(const QFont& font) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return static_cast<int>(std::lround(font.pointSizeF() * kLogicalDpi / 72.0));
}

// QFontDatabase::hasFamily asks fontconfig to resolve the name as an alias each time, a
// millisecond for a family that is not installed, and the map's default fonts ask for the
// same few families at every options load. The answers hold for the whole run: the font
// database is read once at start, and this program adds no fonts of its own.
bool HasFamily(const QString& family) {
    static QMutex mutex;
    static QHash<QString, bool> known;
    const QMutexLocker lock(&mutex);
    const auto found = known.constFind(family);
    if (found != known.cend())
        return *found;
    return *known.insert(family, QFontDatabase::hasFamily(family));
}

} // namespace

QColor ColourFromValue(std::uint32_t value) {
    if ((value & kSystemColourFlag) == kSystemColourFlag) {
        const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette();
        return palette.color(RoleOfSystemColour(value & 0xFF));
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t ValueFromColour(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8 |
           static_cast<std::uint32_t>(rgb.blue()) << 16;
}

QString InstalledFamily(const QString& family) {
    if (!qGuiApp || HasFamily(family))
        return family;
    static const std::pair<const char*, QStringList> kStandIns[] = {
        {"arial", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {"helvetica", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {"tahoma", {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
        {"verdana", {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
        {"segoe ui", {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
        {"ms sans serif", {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
        {"times new roman", {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
        {"courier new", {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
    };
    for (const auto& [name, standIns] : kStandIns) {
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
            continue;
        for (const QString& standIn : standIns)
            if (HasFamily(standIn))
                return standIn;
    }
    return family;
}

FontWithColour FontFromBlob(const FontBlob& blob) {
    const LogFont& f = blob.font;
    FontWithColour result;
    result.font.setFamily(InstalledFamily(QString::fromStdU16String(f.faceName)));
    if (f.height != 0) {
        // Widened first: the stored value may be the one integer that has no negation.
        const long long pixels = std::llabs(static_cast<long long>(f.height));
        result.font.setPixelSize(static_cast<int>(std::min<long long>(pixels, kMaxFontPixels)));
    }
    result.font.setWeight(f.weight > 0 ? static_cast<QFont::Weight>(std::min(f.weight, 1000))
                                       : QFont::Normal);
    result.font.setItalic(f.italic != 0);
    result.font.setUnderline(f.underline != 0);
    result.font.setStrikeOut(f.strikeOut != 0);
    result.colour = ColourFromValue(blob.colour);
    return result;
}

FontBlob BlobFromFont(const FontWithColour& font) {
    FontBlob blob;
    blob.colour = ValueFromColour(font.colour);
    LogFont& f = blob.font;
    f.height = -PixelHeight(font.font);
    f.weight = font.font.bold() ? 700 : 400;
    f.italic = font.font.italic() ? 1 : 0;
    f.underline = font.font.underline() ? 1 : 0;
    f.strikeOut = font.font.strikeOut() ? 1 : 0;
    f.faceName = font.font.family().left(31).toStdU16String();
    return blob;
}
