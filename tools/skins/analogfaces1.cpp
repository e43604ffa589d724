// Faces: Blue Steel 1 and 2, Retro Green and Red, Fresh, Stylish Red, Simple Blue, Vibrant,
// Blue Gray.
#include "analogfaces.h"

#include "dialmarks.h"
#include "materials.h"
#include "raster.h"

#include <QConicalGradient>
#include <QLinearGradient>

#include <algorithm>

namespace {

const Metal kSteel{
    QColor(0x5f, 0x69, 0x74), QColor(0xb4, 0xbd, 0xc6), QColor(0xf6, 0xf8, 0xfa), 0.06, 0.5, 11};
const Metal kChrome{
    QColor(0x6a, 0x6f, 0x75), QColor(0xc8, 0xcd, 0xd2), QColor(0xff, 0xff, 0xff), 0.0, 1.0, 5};
const Finish kGloss{0.45, 0.65, 0.7, 40.0};
const Finish kSatin{0.5, 0.6, 0.25, 14.0};

// A sunk edge round a dial: dark on the upper left, where the rim shades it.
void sunkEdge(Face& face, double radius) {
    edgeRing(face, radius, face.atLeast(0.9, 0.5), QColor(0, 0, 0, 120), QColor(255, 255, 255, 90));
}

} // namespace

// Polished steel case, deep blue sunburst dial, applied steel bars.
void drawBlueSteel1(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    metalRing(face, kCaseRadius, 83.5, kSteel);
    sunburstDisc(face, 84.0, QColor(0x2f, 0x66, 0xb6), QColor(0x0a, 0x22, 0x52), 0.12, 3);
    rimShadow(face, 84.0, 3.0, 0.55);
    sunkEdge(face, 84.0);
    tickRing(face, 60, skipEvery(5), 81.5, 3.5, face.atLeast(0.8, 0.5), QColor(255, 255, 255, 190));
    appliedBars(face, 12, skipEvery(12), 80.0, 14.0, 3.6, QColor(0xd4, 0xdb, 0xe2));
    for (const double side : {-2.6, 2.6})
        appliedBars(face, 12, onlyEvery(12), 80.0, 16.0, 3.6, QColor(0xd4, 0xdb, 0xe2), side);
    glassGlare(face, 84.0, 0.10);
}

// Knurled satin-steel bezel, pale steel-blue dial with engine-turned rings, navy numerals.
void drawBlueSteel2(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    Metal satin = kSteel;
    satin.brushing = 0.1;
    satin.steepness = 0.3;
    knurledRing(face, kCaseRadius, 86.0, 120, satin);
    metalRing(face, 86.0, 82.0, kChrome);
    guillocheDisc(face, 82.0, QColor(0xa8, 0xc0, 0xda), 0.05, 12);
    rimShadow(face, 82.0, 2.5, 0.4);
    const QColor navy(0x14, 0x2a, 0x5c);
    tickRing(face, 60, skipEvery(5), 80.0, 3.0, face.atLeast(0.7, 0.5), navy);
    tickRing(face, 12, allPositions(), 80.0, 5.0, 2.0, navy);
    numeralRing(face, Typeface::SansBold, arabicNumerals(), 11.0, 66.0, navy, false);
    glassGlare(face, 82.0, 0.14);
}

// Glossy avocado enamel rim with a chrome step, cream dial, tall numerals at the quarters.
void drawRetroGreen(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    domedRing(face, kCaseRadius, 82.0, QColor(0x55, 0x84, 0x2f), 0.8, kGloss);
    metalRing(face, 82.5, 79.0, kChrome);
    gradientDisc(face, 79.0, QColor(0xfc, 0xf6, 0xe2), QColor(0xe8, 0xdc, 0xb6));
    rimShadow(face, 79.0, 2.5, 0.35);
    const QColor green(0x2f, 0x5a, 0x1f);
    tickRing(face, 60, skipEvery(5), 76.5, 3.0, face.atLeast(0.8, 0.5), QColor(0x3b, 0x4a, 0x2a));
    dotRing(face, 12, skipEvery(3), 71.0, 2.6, QColor(0x3e, 0x6b, 0x22));
    numeralRing(face, Typeface::NarrowBold, quarterNumerals(), 17.0, 64.0, green, false);
    glassGlare(face, 79.0, 0.16);
}

// A red kitchen clock: glossy red rim, chrome step, white dial, bold black numerals.
void drawRetroRed(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    domedRing(face, kCaseRadius, 83.0, QColor(0xc8, 0x1e, 0x1e), 0.85, kGloss);
    metalRing(face, 83.5, 80.5, kChrome);
    gradientDisc(face, 80.5, QColor(0xff, 0xff, 0xff), QColor(0xec, 0xec, 0xec));
    rimShadow(face, 80.5, 2.5, 0.35);
    const QColor ink(0x14, 0x14, 0x14);
    tickRing(face, 60, skipEvery(5), 78.0, 3.0, face.atLeast(0.9, 0.5), ink);
    tickRing(face, 12, allPositions(), 78.0, 6.0, 2.4, ink);
    numeralRing(face, Typeface::SansBold, arabicNumerals(), 12.5, 63.0, ink, false);
    glassGlare(face, 80.5, 0.12);
}

// White plastic case, a lime-to-teal ring, white dial with coloured dots.
void drawFresh(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    domedRing(face, kCaseRadius, 87.0, QColor(0xf6, 0xf8, 0xf6), 0.6, kSatin);
    QLinearGradient fresh(QPointF(-80.0, -80.0), QPointF(80.0, 80.0));
    fresh.setColorAt(0.0, QColor(0xb4, 0xe3, 0x5c));
    fresh.setColorAt(1.0, QColor(0x1f, 0xba, 0xa0));
    face.painter.fillPath(ringPath(87.0, 81.0), fresh);
    gradientDisc(face, 81.0, QColor(0xff, 0xff, 0xff), QColor(0xf0, 0xf5, 0xf2));
    rimShadow(face, 81.0, 2.0, 0.22);
    dotRing(face, 60, skipEvery(5), 76.0, face.atLeast(0.75, 0.45), QColor(0x9c, 0xb5, 0xac));
    dotRing(face, 12, skipEvery(3), 76.0, 2.3, QColor(0x7c, 0xc2, 0x42));
    dotRing(face, 12, onlyEvery(3), 75.5, 3.4, QColor(0x1f, 0xa8, 0x8f));
}

// Piano-black case with a red line, black dial, red minute track, slender white bars.
void drawStylishRed(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    domedRing(face, kCaseRadius, 89.5, QColor(0x18, 0x18, 0x18), 0.9, {0.4, 0.7, 0.85, 60.0});
    face.painter.fillPath(ringPath(89.5, 88.0), QColor(0xd8, 0x1b, 0x1b));
    gradientDisc(face, 88.0, QColor(0x2e, 0x2e, 0x2e), QColor(0x06, 0x06, 0x06));
    rimShadow(face, 88.0, 3.0, 0.6);
    const QColor red(0xe5, 0x39, 0x35);
    tickRing(face, 60, skipEvery(5), 85.0, 3.0, face.atLeast(0.7, 0.5), red);
    QPainterPath bar;
    bar.addRect(QRectF(-0.9, -84.0, 1.8, 15.0));
    shapeRing(face, 12, skipEvery(12), bar, QColor(0xf2, 0xf2, 0xf2), 0.5);
    QPainterPath triangle;
    triangle.moveTo(-5.0, -85.0);
    triangle.lineTo(5.0, -85.0);
    triangle.lineTo(0.0, -71.0);
    triangle.closeSubpath();
    shapeRing(face, 12, onlyEvery(12), triangle, red, 0.5);
    glassGlare(face, 88.0, 0.08);
}

// Flat design: a blue rounded square, a slightly deeper round dial, white bars.
void drawSimpleBlue(Face& face) {
    const QPainterPath outline = roundedSquarePath(96.0, 30.0);
    faceShadow(face, outline);
    face.painter.fillPath(outline, QColor(0x21, 0x96, 0xf3));
    face.painter.fillPath(discPath(86.0), QColor(0x1e, 0x88, 0xe5));
    const QColor white(0xff, 0xff, 0xff);
    dotRing(face, 60, skipEvery(5), 81.0, face.atLeast(0.8, 0.5), QColor(255, 255, 255, 120));
    tickRing(face, 12, skipEvery(3), 82.5, 8.0, 3.0, white, Qt::RoundCap);
    tickRing(face, 12, onlyEvery(3), 82.5, 13.0, 3.6, white, Qt::RoundCap);
}

// A white dial circled by a ring of twelve colours, each hour's numeral in its colour.
void drawVibrant(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    domedRing(face, kCaseRadius, 92.0, QColor(0xfa, 0xfa, 0xfa), 0.7, kSatin);
    face.painter.fillPath(discPath(92.0), QColor(0xfd, 0xfd, 0xfd));
    QStringList single(12);
    for (int hour = 0; hour < 12; ++hour) {
        const QColor hue = QColor::fromHsvF(static_cast<float>(hour) / 12.0f, 0.82f, 0.96f);
        QPainterPath segment;
        segment.arcMoveTo(QRectF(-91.0, -91.0, 182.0, 182.0), 90.0 - 30.0 * hour + 14.0);
        segment.arcTo(QRectF(-91.0, -91.0, 182.0, 182.0), 90.0 - 30.0 * hour + 14.0, -28.0);
        segment.arcTo(QRectF(-80.0, -80.0, 160.0, 160.0), 90.0 - 30.0 * hour - 14.0, 28.0);
        segment.closeSubpath();
        face.painter.fillPath(segment, hue);
        single.fill(QString());
        single[hour] = arabicNumerals()[hour];
        // Light hues (yellow, green, cyan) are darkened further so every numeral reads on white.
        const double lightness = 0.3 * hue.redF() + 0.59 * hue.greenF() + 0.11 * hue.blueF();
        numeralRing(face, Typeface::SansBold, single, 11.0, 67.0,
                    scaleColour(hue, std::min(0.85, 0.42 / lightness)), false);
    }
    tickRing(face, 60, skipEvery(5), 78.0, 2.5, face.atLeast(0.7, 0.5), QColor(0x9e, 0x9e, 0x9e));
    glassGlare(face, 92.0, 0.06);
}

// Slate: a satin blue-grey rim, blue-grey dial, white quarter numerals and bars.
void drawBlueGray(Face& face) {
    faceShadow(face, discPath(kCaseRadius));
    domedRing(face, kCaseRadius, 86.0, QColor(0x80, 0x96, 0xa3), 0.6, kSatin);
    gradientDisc(face, 86.0, QColor(0x62, 0x7e, 0x8d), QColor(0x3a, 0x4e, 0x5a));
    rimShadow(face, 86.0, 3.0, 0.45);
    sunkEdge(face, 86.0);
    const QColor white(0xff, 0xff, 0xff);
    dotRing(face, 60, skipEvery(5), 81.0, face.atLeast(0.75, 0.45), QColor(255, 255, 255, 170));
    tickRing(face, 12, skipEvery(3), 83.0, 9.0, 2.6, white, Qt::RoundCap);
    numeralRing(face, Typeface::DejaVuSans, quarterNumerals(), 14.0, 71.0, white, false);
    glassGlare(face, 86.0, 0.1);
}
