/*
 * Turns text into vector outlines that are scaled and centred, using fonts loaded from fixed file
 * paths. fontFile maps each Typeface to its file, and rawFont caches one unhinted QRawFont per
 * typeface at a large master size. layOut places glyph outlines side by side along the baseline
 * using the font's advances. textOutline scales the laid-out path by the ratio of the requested
 * height to the measured height of "0", and moves its bounding-box centre to the origin. rawFont
 * caches whatever QRawFont it builds, valid or not, so typefacesAvailable is the only place a font
 * that failed to load gets reported.
 */
#include "glyphs.h"

#include <QFile>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QTransform>

#include <cstdio>
#include <map>

namespace {

// Outlines are taken at this size and scaled; large enough that nothing is rounded.
constexpr double kMasterPixelSize = 256.0;

QString fontFile(Typeface face) {
    const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation/");
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    switch (face) {
    case Typeface::SansRegular:
        return liberation + "LiberationSans-Regular.ttf";
    case Typeface::SansBold:
        return liberation + "LiberationSans-Bold.ttf";
    case Typeface::NarrowBold:
        return liberation + "LiberationSansNarrow-Bold.ttf";
    case Typeface::NarrowRegular:
        return liberation + "LiberationSansNarrow-Regular.ttf";
    case Typeface::SerifRegular:
        return liberation + "LiberationSerif-Regular.ttf";
    case Typeface::SerifBold:
        return liberation + "LiberationSerif-Bold.ttf";
    case Typeface::DejaVuSans:
        return dejavu + "DejaVuSans.ttf";
    case Typeface::DejaVuSansBold:
        return dejavu + "DejaVuSans-Bold.ttf";
    case Typeface::DejaVuSerifBold:
        return dejavu + "DejaVuSerif-Bold.ttf";
    }
    // Reached only when `face` holds a value that is not one of the listed enumerators.
    return {};
}

constexpr Typeface kAllTypefaces[] = {
    Typeface::SansRegular,   Typeface::SansBold,       Typeface::NarrowBold,
    Typeface::NarrowRegular, Typeface::SerifRegular,   Typeface::SerifBold,
    Typeface::DejaVuSans,    Typeface::DejaVuSansBold, Typeface::DejaVuSerifBold,
};

// The first call for a face builds the QRawFont, and later calls return the same object. The
// returned reference stays valid because std::map never moves its nodes when more fonts are
// inserted.
const QRawFont& rawFont(Typeface face) {
    static std::map<Typeface, QRawFont> fonts;
    auto found = fonts.find(face);
    if (found == fonts.end())
        found =
            fonts.emplace(face, QRawFont(fontFile(face), kMasterPixelSize, QFont::PreferNoHinting))
                .first;
    return found->second;
}

// Unhinted outline of a run of text at the master size, pen at the origin's baseline.
QPainterPath layOut(const QRawFont& font, const QString& text) {
    // Glyphs are placed using only each glyph's own advance, with no kerning between pairs.
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen(0.0, 0.0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return path;
}

} // namespace

bool typefacesAvailable() {
    bool ok = true;
    for (const Typeface face : kAllTypefaces) {
        // A file that exists but does not load as a valid font is also reported as missing.
        if (!QFile::exists(fontFile(face)) || !rawFont(face).isValid()) {
            std::fprintf(stderr, "make_skins: font %s is missing\n", qPrintable(fontFile(face)));
            ok = false;
        }
    }
    return ok;
}

QPainterPath textOutline(Typeface face, const QString& text, double height) {
    const QRawFont& font = rawFont(face);
    // Digits and capitals share one height in all these fonts; measure it on "0".
    const double unitHeight = layOut(font, QStringLiteral("0")).boundingRect().height();
    const QPainterPath path = layOut(font, text);
    const QRectF box = path.boundingRect();
    QTransform transform;
    transform.scale(height / unitHeight, height / unitHeight);
    // Because translate is called after scale, it acts on the unscaled path. The box centre is
    // removed in master units, so the scaled result stays centred on the origin. Centring uses the
    // text's own ink box, not its baseline.
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}
