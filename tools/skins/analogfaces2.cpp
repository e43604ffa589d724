// Faces: Black Gray, Gray, Gray Orange, Deep Pink, Forest Green, Orange, Violet, Classic,
// Wooden.
#include "analogfaces.h"

#include "dialmarks.h"
#include "materials.h"
#include "noise.h"
#include "raster.h"

#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// The same values as the kSatin in analogfaces1.cpp; each copy sits in its own file's anonymous
// namespace, so the two never clash at link time.
const Finish kSatin{0.5, 0.6, 0.25, 14.0};

// Builds a marker pointing at the centre: its base spans ±halfWidth at radius outer, above the
// centre since y grows downwards, and its tip sits at radius inner. With (91.5, 82.5, 4.5) the
// base is 9 units wide and the tip 9 units further in.
QPainterPath triangleAtTwelve(double outer, double inner, double halfWidth) {
    QPainterPath triangle;
    triangle.moveTo(-halfWidth, -outer);
    triangle.lineTo(halfWidth, -outer);
    triangle.lineTo(0.0, -inner);
    triangle.closeSubpath();
    return triangle;
}

// Builds a bar hanging inwards from radius outer, centred on x = 0. With (76.0, 11.0, 4.2) it
// covers radius 76 down to 65 and is 4.2 units wide.
QPainterPath barAtTwelve(double outer, double length, double width) {
    QPainterPath bar;
    bar.addRect(QRectF(-width / 2.0, -outer, width, length));
    return bar;
}

// Small crystals set at the hours: a bright facet towards the upper left.
void crystalRing(Face& face, double at, double radius, double quarterRadius) {
    atPositions(face, 12, allPositions(), [&](QPainter& p, int i) {
        // Every third hour, i = 0, 3, 6, 9, gets the larger stone.
        const double r = i % 3 == 0 ? quarterRadius : radius;
        // The highlight stays on the upper left however the position is turned.
        const double turn = -2.0 * std::numbers::pi * i / 12.0;
        // The focal offset is rotated by -30° per hour before use. At i = 3 the turn is -π/2, so
        // (-0.35r, -0.4r) becomes (-0.4r, 0.35r).
        const QPointF light(-0.35 * r, -0.4 * r);
        const QPointF local(light.x() * std::cos(turn) - light.y() * std::sin(turn),
                            light.x() * std::sin(turn) + light.y() * std::cos(turn));
        // The gradient's focal point is shifted off the stone's centre, so the white stop sits at
        // the facet and the darker pink stops fill the far edge.
        QRadialGradient glint(QPointF(0.0, -at), r, QPointF(0.0, -at) + local);
        glint.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
        glint.setColorAt(0.55, QColor(0xf8, 0xd6, 0xe6));
        glint.setColorAt(1.0, QColor(0xc9, 0x8a, 0xa8));
        p.setPen(Qt::NoPen);
        p.setBrush(glint);
        p.drawEllipse(QPointF(0.0, -at), r, r);
    });
}

// Aventurine: a scatter of tiny bright flecks in the dial.
void sparkles(Face& face, double radius, QColor colour) {
    // Set once before the loop, so none of the 260 flecks gets an outline.
    face.painter.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        // The square root spreads the flecks by area rather than by radius: a fraction of 0.25
        // places a fleck at half the radius, not a quarter.
        const double r = radius * std::sqrt(latticeValue(i, 1, 41));
        // Each property reads the lattice with its own second argument, so radius, angle, size and
        // alpha come from separate values.
        const double angle = 2.0 * std::numbers::pi * latticeValue(i, 2, 41);
        const double size = 0.25 + 0.45 * latticeValue(i, 3, 41);
        QColor fleck = colour;
        fleck.setAlphaF(static_cast<float>(0.25 + 0.6 * latticeValue(i, 4, 41)));
        face.painter.setBrush(fleck);
        // The angle runs clockwise from twelve: at angle 0 the fleck sits at (0, -r), straight
        // above the centre.
        face.painter.drawEllipse(QPointF(r * std::sin(angle), -r * std::cos(angle)), size, size);
    }
}

} // namespace

// Diver style: a dark bezel with minute numbers, carbon-weave dial, light grey markers.
void drawBlackGray(Face& face) {
    // Later fills paint over earlier ones, so each face builds outwards-in: shadow, case, dial,
    // then marks and glass.
    faceShadow(face, discPath(kCaseRadius));
    knurledRing(face, kCaseRadius, 93.5, 90,
                {QColor(0x1a, 0x1a, 0x1a), QColor(0x4a, 0x4a, 0x4a), QColor(0x8a, 0x8a, 0x8a), 0.04,
                 0.4, 3});
    domedRing(face, 93.5, 80.0, QColor(0x2c, 0x2c, 0x2c), 0.35, kSatin);
    const QColor light(0xc8, 0xc8, 0xc8);
    // With twelve slots over sixty minutes each slot is 5 minutes, so "10" lands at index 2.
    // Labels fill the even slots and the ticks below take the odd ones, so the two never overlap.
    numeralRing(face, Typeface::SansBold,
                {"", "", "10", "", "20", "", "30", "", "40", "", "50", ""}, 6.5, 86.8, light, true);
    tickRing(
        face, 12, [](int i) { return i % 2 == 1; }, 90.0, 5.0, 1.2, light);
    shapeRing(face, 12, onlyEvery(12), triangleAtTwelve(91.5, 82.5, 4.5), light, 0.0);
    // The carbon dial's radius of 80 matches the inner edge of the domed ring, so the bezel and
    // its numbers stay outside it.
    carbonDisc(face, 80.0, QColor(0x0c, 0x0c, 0x0c), QColor(0x30, 0x30, 0x30), 3.2);
    rimShadow(face, 80.0, 2.5, 0.6);
    tickRing(face, 60, skipEvery(5), 77.5, 3.0, face.atLeast(0.7, 0.5), QColor(0xa0, 0xa0, 0xa0));
    const QColor lume(0xe2, 0xe2, 0xe2);
    shapeRing(face, 12, skipEvery(12), barAtTwelve(76.0, 11.0, 4.2), lume, 0.6);
    shapeRing(face, 12, onlyEvery(12), triangleAtTwelve(76.0, 62.0, 6.0), lume, 0.6);
    glassGlare(face, 80.0, 0.07);
}

// An office clock: satin grey case, light grey dial, dark grey numerals.
void drawGray(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    domedRing(face, kCaseRadius, 87.0, QColor(0xa4, 0xa4, 0xa4), 0.7, kSatin);
    gradientDisc(face, 87.0, QColor(0xf2, 0xf2, 0xf2), QColor(0xd4, 0xd4, 0xd4));
    rimShadow(face, 87.0, 2.5, 0.35);
    const QColor ink(0x3a, 0x3a, 0x3a);
    tickRing(face, 60, skipEvery(5), 84.0, 3.5, face.atLeast(0.8, 0.5), QColor(0x5a, 0x5a, 0x5a));
    tickRing(face, 12, allPositions(), 84.0, 7.0, 2.2, ink);
    numeralRing(face, Typeface::DejaVuSans, arabicNumerals(), 11.5, 68.0, ink, false);
    glassGlare(face, 87.0, 0.12);
}

// Sporty: gunmetal case, charcoal dial, orange railway track and quarter numerals.
void drawGrayOrange(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    metalRing(face, kCaseRadius, 84.0,
              {QColor(0x34, 0x38, 0x3e), QColor(0x6b, 0x71, 0x7a), QColor(0xb4, 0xba, 0xc2), 0.08,
               0.4, 17});
    gradientDisc(face, 84.0, QColor(0x3a, 0x3e, 0x45), QColor(0x1c, 0x1e, 0x22));
    rimShadow(face, 84.0, 3.0, 0.55);
    const QColor orange(0xff, 0x8a, 0x1f);
    railTrack(face, 82.0, 77.0, face.atLeast(0.7, 0.5), orange);
    tickRing(face, 12, allPositions(), 82.0, 6.5, 2.2, orange);
    // The quarters are cleared so the small white numerals leave 12, 3, 6 and 9 to the larger
    // orange ones at the same radius of 67; otherwise the two rings would print over each other.
    QStringList others = arabicNumerals();
    for (int i = 0; i < 12; i += 3)
        others[i].clear();
    numeralRing(face, Typeface::SansBold, others, 9.5, 67.0, QColor(0xe6, 0xe6, 0xe6), false);
    numeralRing(face, Typeface::SansBold, quarterNumerals(), 12.0, 67.0, orange, false);
    glassGlare(face, 84.0, 0.08);
}

// Rose-gold case, deep pink sunburst dial, crystals at the hours.
void drawDeepPink(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    metalRing(face, kCaseRadius, 85.0,
              {QColor(0x8c, 0x4a, 0x52), QColor(0xd6, 0x97, 0x96), QColor(0xfd, 0xe6, 0xe0), 0.05,
               0.7, 23});
    sunburstDisc(face, 85.0, QColor(0xe8, 0x3a, 0x86), QColor(0x7a, 0x08, 0x3c), 0.12, 29);
    rimShadow(face, 85.0, 3.0, 0.5);
    dotRing(face, 60, skipEvery(5), 80.0, face.atLeast(0.6, 0.45), QColor(0xff, 0xd1, 0xe3, 190));
    // The quarter stones take radius 3.6, the other hours 2.6, all centred 74 units out.
    crystalRing(face, 74.0, 2.6, 3.6);
    glassGlare(face, 85.0, 0.1);
}

// A field watch: brushed brass case, forest green dial, cream numerals and track.
void drawForestGreen(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    metalRing(face, kCaseRadius, 84.0,
              {QColor(0x6e, 0x55, 0x20), QColor(0xbb, 0x97, 0x42), QColor(0xf6, 0xe2, 0x9a), 0.07,
               0.55, 31});
    sunburstDisc(face, 84.0, QColor(0x2a, 0x68, 0x40), QColor(0x0c, 0x2c, 0x19), 0.06, 37);
    rimShadow(face, 84.0, 3.0, 0.55);
    const QColor cream(0xf1, 0xe6, 0xc6);
    // The track runs from radius 82 to 77, and the numerals sit inside it at 66.
    railTrack(face, 82.0, 77.0, face.atLeast(0.6, 0.5), cream);
    numeralRing(face, Typeface::SansBold, arabicNumerals(), 12.0, 66.0, cream, false);
    glassGlare(face, 84.0, 0.08);
}

// Bright orange dial in a black diver's bezel, bold black markers.
void drawOrange(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    knurledRing(face, kCaseRadius, 93.5, 90,
                {QColor(0x0c, 0x0c, 0x0c), QColor(0x2c, 0x2c, 0x2c), QColor(0x60, 0x60, 0x60), 0.03,
                 0.4, 43});
    domedRing(face, 93.5, 84.0, QColor(0x1e, 0x1e, 0x1e), 0.3, kSatin);
    tickRing(face, 60, skipEvery(5), 92.0, 2.5, face.atLeast(0.7, 0.5), QColor(0x9a, 0x9a, 0x9a));
    tickRing(face, 12, skipEvery(12), 92.0, 4.5, 1.8, QColor(0xd0, 0xd0, 0xd0));
    // The orange bezel triangle runs from radius 92.5 to 85.5. It lies wholly outside the dial
    // disc of radius 84 drawn next, so the disc does not cover it.
    shapeRing(face, 12, onlyEvery(12), triangleAtTwelve(92.5, 85.5, 3.5), QColor(0xff, 0x8c, 0x1a),
              0.0);
    sunburstDisc(face, 84.0, QColor(0xff, 0x96, 0x24), QColor(0xd8, 0x4e, 0x00), 0.05, 47);
    rimShadow(face, 84.0, 3.0, 0.5);
    const QColor black(0x16, 0x16, 0x16);
    tickRing(face, 60, skipEvery(5), 81.0, 3.0, face.atLeast(0.8, 0.5), black);
    shapeRing(face, 12, skipEvery(3), barAtTwelve(80.5, 12.0, 4.4), black, 0.35);
    // Positions 3, 6 and 9 get wider and longer bars. Position 0 is excluded, so twelve carries
    // only the triangle below.
    shapeRing(
        face, 12, [](int i) { return i % 3 == 0 && i != 0; }, barAtTwelve(80.5, 14.0, 7.0), black,
        0.35);
    shapeRing(face, 12, onlyEvery(12), triangleAtTwelve(80.5, 64.0, 7.0), black, 0.35);
    glassGlare(face, 84.0, 0.1);
}

// Polished silver case, violet aventurine dial, fine lavender numerals.
void drawViolet(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    metalRing(face, kCaseRadius, 88.0,
              {QColor(0x74, 0x72, 0x80), QColor(0xc6, 0xc4, 0xd2), QColor(0xff, 0xff, 0xff), 0.03,
               0.9, 53});
    gradientDisc(face, 88.0, QColor(0x8a, 0x4c, 0xcc), QColor(0x34, 0x10, 0x5a));
    // The flecks stay within 86 of the 88-unit dial. They are drawn before the rim shadow, so the
    // shading falls over them as well.
    sparkles(face, 86.0, QColor(0xf0, 0xe4, 0xff));
    rimShadow(face, 88.0, 3.0, 0.5);
    const QColor lavender(0xea, 0xdc, 0xff);
    dotRing(face, 60, skipEvery(5), 83.0, face.atLeast(0.55, 0.45), lavender);
    dotRing(face, 12, allPositions(), 83.0, 1.5, lavender);
    numeralRing(face, Typeface::NarrowRegular, arabicNumerals(), 12.5, 71.0, lavender, false);
    glassGlare(face, 88.0, 0.1);
}

// Heritage: fluted gold case, ivory dial, railway track, turned Roman numerals.
void drawClassic(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    const Metal gold{QColor(0x7a, 0x5a, 0x1c),
                     QColor(0xcb, 0xa4, 0x4c),
                     QColor(0xff, 0xf0, 0xb8),
                     0.04,
                     0.5,
                     59};
    knurledRing(face, kCaseRadius, 89.0, 96, gold);
    // The step ring shares the bezel's colours and seed, so the two match; only the steepness is
    // changed.
    Metal polished = gold;
    polished.steepness = 1.0;
    metalRing(face, 89.0, 86.5, polished);
    gradientDisc(face, 86.5, QColor(0xfc, 0xf8, 0xec), QColor(0xee, 0xe3, 0xc8));
    rimShadow(face, 86.5, 2.5, 0.35);
    const QColor ink(0x1c, 0x1a, 0x18);
    railTrack(face, 84.0, 79.5, face.atLeast(0.6, 0.5), ink);
    tickRing(face, 12, allPositions(), 84.0, 4.5, 1.6, ink);
    numeralRing(face, Typeface::SerifRegular, romanNumerals(), 12.5, 69.0, ink, true);
    glassGlare(face, 86.5, 0.12);
}

// Solid oak with a rounded edge and a turned groove, burnt-in numerals.
void drawWooden(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    // The wood fills the whole case disc, since this face has no separate dial, metal ring or
    // glass glare.
    woodArea(face, discPath(kCaseRadius),
             {QColor(0xdc, 0xa8, 0x6a), QColor(0x9a, 0x5e, 0x2c), 0.1, 6.0, 7});
    shadeRing(face, kCaseRadius, 88.0, 0.8, 0.9);
    // A dark groove at radius 86, then a pale line just inside it at 84.9, so the turned cut reads
    // as a narrow step.
    edgeRing(face, 86.0, face.atLeast(1.4, 0.7), QColor(0x3a, 0x22, 0x0e, 200),
             QColor(0x3a, 0x22, 0x0e, 140));
    edgeRing(face, 84.9, face.atLeast(0.8, 0.5), QColor(255, 240, 210, 60),
             QColor(255, 240, 210, 90));
    const QColor burnt(0x3b, 0x24, 0x12);
    dotRing(face, 60, skipEvery(5), 80.0, face.atLeast(0.8, 0.5), burnt);
    dotRing(face, 12, allPositions(), 80.0, 1.8, burnt);
    numeralRing(face, Typeface::SerifBold, arabicNumerals(), 13.0, 67.0, burnt, false);
}
