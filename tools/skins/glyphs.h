// Numerals drawn as outlines from pinned font files (Liberation and DejaVu, the fonts every
// Debian desktop has), so the faces never depend on which font the system would substitute.
#pragma once

#include <QPainterPath>
#include <QString>

enum class Typeface {
    SansRegular,     // Liberation Sans
    SansBold,        // Liberation Sans Bold
    NarrowBold,      // Liberation Sans Narrow Bold
    NarrowRegular,   // Liberation Sans Narrow
    SerifRegular,    // Liberation Serif
    SerifBold,       // Liberation Serif Bold
    DejaVuSans,      // DejaVu Sans
    DejaVuSansBold,  // DejaVu Sans Bold
    DejaVuSerifBold, // DejaVu Serif Bold
};

// Checks that every font file is present; prints the missing ones and returns false.
bool typefacesAvailable();

// The outline of `text`, scaled so that its digits (or capitals) are `height` units high,
// and centred on the origin by its bounding box.
QPainterPath textOutline(Typeface face, const QString& text, double height);
