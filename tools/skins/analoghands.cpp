/*
 * Builds the hand sets for the analog themes: each public function returns a HandSet of hour,
 * minute and second designs plus an optional centre cap, assembled from path helpers and a few
 * local builders. A design is a list of parts drawn together under one set of shadow settings, so
 * themes add tails, rings, lume and hub discs by pushing further parts. Shadow fields set by a
 * builder are defaults that a theme may overwrite before returning. Coordinates run along the
 * hand, with positive values towards the tip and negative ones on the tail side of the pivot.
 */
#include "analoghands.h"

#include "raster.h"

#include <QRadialGradient>

namespace {

// Wraps one path of one colour as a design with a single part; the innermost braces build that
// part and the outer ones the parts list.
HandDesign single(const QPainterPath& path, QColor colour) {
    return {{{path, colour}}};
}

// Same as single, but the one part carries a light and a dark colour for a two-tone blade; all
// other design settings stay at their defaults.
HandDesign faceted(const QPainterPath& path, QColor light, QColor dark) {
    return {{{path, light, dark}}};
}

HandPart part(const QPainterPath& path, QColor colour) {
    return {path, colour};
}

// A second hand: a needle with a hub and an optional counterweight behind the pivot.
HandDesign secondHand(double length, double tail, double width, QColor colour, double hubRadius,
                      double weightRadius) {
    // The blade's two width arguments are 1.3 and 0.8 times `width`; for blueSteel1Hands' width
    // 1.4 they come to 1.82 and 1.12.
    HandDesign hand = single(needlePath(length, tail, width * 1.3, width * 0.8), colour);
    hand.parts.push_back(part(circlePath(0.0, hubRadius), colour));
    // The weight's centre sits at -tail + 1.2 × weightRadius: tail 26 and radius 3.4 put it at
    // -21.92, so the disc ends at -25.32, short of the tail's end. A radius of 0 adds nothing, and
    // several themes then add their own ring or dot instead.
    if (weightRadius > 0.0)
        hand.parts.push_back(part(circlePath(-tail + weightRadius * 1.2, weightRadius), colour));
    // These shadow values apply to every part of the design; themes may overwrite them afterwards,
    // as simpleBlueHands does with 0.18.
    hand.shadowOpacity = 0.35;
    hand.shadowBlur = 1.6;
    return hand;
}

// A domed cap lit from the upper left (caps are not turned, so the light stays put).
HandDesign domedCap(double radius, QColor base) {
    // The focal point is offset to (-0.35r, -0.4r), so the brightest stop sits up and to the left
    // of centre; for r 4.5 that is (-1.575, -1.8).
    QRadialGradient dome(QPointF(0.0, 0.0), radius, QPointF(-0.35 * radius, -0.4 * radius));
    // The stops run from 1.65 × base at the highlight, through plain base at 0.45, to 0.55 × base
    // at the rim.
    dome.setColorAt(0.0, scaleColour(base, 1.65));
    dome.setColorAt(0.45, base);
    dome.setColorAt(1.0, scaleColour(base, 0.55));
    HandDesign cap{{{circlePath(0.0, radius), dome}}};
    cap.shadowOpacity = 0.45;
    cap.shadowBlur = 1.2;
    cap.shadowOffset = 0.8;
    cap.centred = true;
    return cap;
}

// A strip of luminous paint inside a hand, from `from` to `to` along it.
HandPart lumeStrip(const QPainterPath& hand, double inset, double from, double to, QColor colour) {
    QPainterPath window;
    // The window is 100 units across, centred on the hand's axis, which is wide enough for every
    // hand here; only `from` and `to` bound it along the hand.
    window.addRect(QRectF(-50.0, from, 100.0, to - from));
    // Insetting before intersecting leaves a border of the blade's own colour round the strip.
    // With inset 0 the strip reaches the edges. A window running past the tip, such as 84 to 110
    // on a 102 minute hand, is cut back to the tip by the intersection.
    return part(insetPath(hand, inset).intersected(window), colour);
}

// The two steel tones are shared by the faceted hour and minute hands of blueSteel1Hands.
const QColor kSteelLight(0xee, 0xf2, 0xf5);
const QColor kSteelDark(0x95, 0xa0, 0xab);

} // namespace

// The four entries follow HandSet's member order: hour, minute, second, cap.
HandSet blueSteel1Hands() {
    return {faceted(dauphinePath(66.0, 12.0, 10.5, 7.0), kSteelLight, kSteelDark),
            faceted(dauphinePath(104.0, 14.0, 8.5, 9.0), kSteelLight, kSteelDark),
            secondHand(113.0, 26.0, 1.4, QColor(0xff, 0x5a, 0x36), 4.0, 3.4),
            domedCap(4.5, QColor(0xb4, 0xbd, 0xc6))};
}

HandSet blueSteel2Hands() {
    const QColor blued(0x1d, 0x3a, 0x7a);
    const QColor bluedDark(0x10, 0x24, 0x56);
    HandDesign second = secondHand(114.0, 28.0, 1.3, QColor(0xc6, 0x28, 0x28), 3.6, 0.0);
    // With a weight radius of 0 there is no counterweight, so this ring on the tail side at -22,
    // in the hand's own colour, takes its place.
    second.parts.push_back(part(ringAt(-22.0, 4.2, 2.4), QColor(0xc6, 0x28, 0x28)));
    return {faceted(swordPath(64.0, 14.0, 9.0, 11.0), blued, bluedDark),
            faceted(swordPath(103.0, 16.0, 7.0, 12.0), blued, bluedDark), second,
            domedCap(4.0, QColor(0xb4, 0xbd, 0xc6))};
}

HandSet retroGreenHands() {
    const QColor dark(0x26, 0x39, 0x1c);
    HandDesign second = secondHand(108.0, 26.0, 1.4, QColor(0xe0, 0xa5, 0x26), 3.8, 0.0);
    // A disc 86 along the hand, towards the tip, rather than a weight behind the pivot.
    second.parts.push_back(part(circlePath(86.0, 4.2), QColor(0xe0, 0xa5, 0x26)));
    return {single(arrowPath(62.0, 14.0, 4.6, 11.0, 16.0), dark),
            single(arrowPath(100.0, 16.0, 3.6, 9.0, 18.0), dark), second,
            domedCap(4.5, QColor(0xc8, 0xcd, 0xd2))};
}

HandSet retroRedHands() {
    const QColor black(0x15, 0x15, 0x15);
    return {single(batonPath(64.0, 12.0, 7.5, true), black),
            single(batonPath(102.0, 14.0, 5.5, true), black),
            secondHand(110.0, 30.0, 1.6, QColor(0xd3, 0x2f, 0x2f), 5.0, 5.0),
            domedCap(4.5, QColor(0xc8, 0x1e, 0x1e))};
}

HandSet freshHands() {
    const QColor slate(0x34, 0x49, 0x5e);
    const QColor lime(0x6c, 0xc2, 0x4a);
    HandDesign second = secondHand(110.0, 24.0, 1.2, lime, 6.0, 0.0);
    second.parts.push_back(part(ringAt(-19.0, 4.0, 2.3), lime));
    // This white disc comes after the 6.0 hub, so it is drawn over it; because this set has no
    // cap, the disc marks the centre instead.
    second.parts.push_back(part(circlePath(0.0, 2.4), QColor(0xff, 0xff, 0xff)));
    HandDesign hour = single(batonPath(64.0, 8.0, 8.0, true), slate);
    HandDesign minute = single(batonPath(102.0, 10.0, 6.0, true), slate);
    // Both hands get 0.3, while the second hand keeps the 0.35 set by secondHand.
    hour.shadowOpacity = minute.shadowOpacity = 0.3;
    // std::nullopt leaves this set with no cap at all.
    return {hour, minute, second, std::nullopt};
}

HandSet stylishRedHands() {
    const QColor red(0xe5, 0x39, 0x35);
    HandDesign second = secondHand(116.0, 32.0, 1.1, red, 4.0, 0.0);
    second.parts.push_back(part(batonPath(-20.0, 32.0, 3.2, true), red));
    return {faceted(leafPath(66.0, 8.0, 11.0), QColor(0xf6, 0xf6, 0xf6), QColor(0xc4, 0xc4, 0xc4)),
            faceted(leafPath(104.0, 9.0, 9.0), QColor(0xf6, 0xf6, 0xf6), QColor(0xc4, 0xc4, 0xc4)),
            second, domedCap(4.0, red)};
}

HandSet simpleBlueHands() {
    const QColor white(0xff, 0xff, 0xff);
    HandDesign hour = single(batonPath(62.0, 10.0, 8.0, true), white);
    HandDesign minute = single(batonPath(100.0, 12.0, 6.0, true), white);
    HandDesign second = secondHand(108.0, 24.0, 1.6, QColor(0xff, 0xc1, 0x07), 5.0, 0.0);
    // All three hands get 0.18, which overrides the 0.35 that secondHand gave.
    hour.shadowOpacity = minute.shadowOpacity = second.shadowOpacity = 0.18;
    return {hour, minute, second, std::nullopt};
}

HandSet vibrantHands() {
    const QColor charcoal(0x33, 0x33, 0x33);
    const QColor magenta(0xe9, 0x1e, 0x63);
    // A flat white disc built directly instead of with domedCap: it has no gradient, and its
    // shadow opacity is set to 0.
    HandDesign cap{{{circlePath(0.0, 2.2), QColor(0xff, 0xff, 0xff)}}};
    cap.shadowOpacity = 0.0;
    cap.centred = true;
    return {single(batonPath(60.0, 10.0, 7.5, true), charcoal),
            single(batonPath(98.0, 12.0, 5.5, true), charcoal),
            secondHand(108.0, 28.0, 1.4, magenta, 5.5, 3.0), cap};
}

HandSet blueGrayHands() {
    const QColor white(0xff, 0xff, 0xff);
    const QColor slate(0x4f, 0x66, 0x74);
    // Each path is kept in a variable because it feeds both the blade and lumeStrip, so the strip
    // is cut from exactly the same outline.
    const QPainterPath hourPath = batonPath(64.0, 12.0, 7.0, false);
    const QPainterPath minutePath = batonPath(102.0, 14.0, 5.2, false);
    HandDesign hour = single(hourPath, white);
    // A slate strip from 12 to 58 on the 64-long hour hand, inset 2.2, drawn over the white blade.
    hour.parts.push_back(lumeStrip(hourPath, 2.2, 12.0, 58.0, slate));
    HandDesign minute = single(minutePath, white);
    minute.parts.push_back(lumeStrip(minutePath, 1.7, 14.0, 96.0, slate));
    return {hour, minute, secondHand(112.0, 28.0, 1.2, QColor(0x80, 0xde, 0xea), 4.0, 3.0),
            domedCap(4.0, QColor(0xcf, 0xd8, 0xdc))};
}

HandSet blackGrayHands() {
    const QColor grey(0xd9, 0xd9, 0xd9);
    const QColor greyDark(0x9a, 0x9a, 0x9a);
    const QPen edge(QColor(0x10, 0x10, 0x10), 0.8);
    HandDesign hour = faceted(swordPath(62.0, 14.0, 10.0, 12.0), grey, greyDark);
    HandDesign minute = faceted(swordPath(102.0, 16.0, 8.0, 14.0), grey, greyDark);
    // Only parts[0], the faceted blade, gets the 0.8-wide dark outline; parts added later keep
    // their default pen.
    hour.parts[0].pen = minute.parts[0].pen = edge;
    HandDesign second = secondHand(112.0, 26.0, 1.4, QColor(0xbd, 0xbd, 0xbd), 4.0, 0.0);
    // Two concentric discs at 82: the 4.6 disc is drawn first and the lighter 3.2 disc on top,
    // which leaves a rim 1.4 wide.
    second.parts.push_back(part(circlePath(82.0, 4.6), QColor(0xbd, 0xbd, 0xbd)));
    second.parts.push_back(part(circlePath(82.0, 3.2), QColor(0xee, 0xee, 0xee)));
    return {hour, minute, second, domedCap(4.5, QColor(0x50, 0x50, 0x50))};
}

HandSet grayHands() {
    const QColor ink(0x3a, 0x3a, 0x3a);
    return {single(batonPath(62.0, 14.0, 6.5, false), ink),
            single(batonPath(100.0, 16.0, 4.8, false), ink),
            secondHand(110.0, 28.0, 1.2, QColor(0x22, 0x22, 0x22), 4.0, 4.0),
            domedCap(4.0, QColor(0x9a, 0x9a, 0x9a))};
}

HandSet grayOrangeHands() {
    const QColor orange(0xff, 0x8a, 0x1f);
    const QPainterPath hourPath = swordPath(64.0, 14.0, 9.0, 12.0);
    const QPainterPath minutePath = swordPath(102.0, 16.0, 7.0, 14.0);
    HandDesign hour = faceted(hourPath, QColor(0xf2, 0xf2, 0xf2), QColor(0xc0, 0xc0, 0xc0));
    // With inset 0 the orange fills the blade's full width from 48 to the 64-long hand's tip,
    // since the window's far end at 70 lies beyond it.
    hour.parts.push_back(lumeStrip(hourPath, 0.0, 48.0, 70.0, orange));
    HandDesign minute = faceted(minutePath, QColor(0xf2, 0xf2, 0xf2), QColor(0xc0, 0xc0, 0xc0));
    minute.parts.push_back(lumeStrip(minutePath, 0.0, 84.0, 110.0, orange));
    HandDesign second = secondHand(112.0, 30.0, 1.2, orange, 3.8, 0.0);
    second.parts.push_back(part(ringAt(-23.0, 4.4, 2.6), orange));
    return {hour, minute, second, domedCap(4.5, QColor(0x6b, 0x71, 0x7a))};
}

HandSet deepPinkHands() {
    const QColor white(0xff, 0xff, 0xff);
    const QColor blush(0xf0, 0xc8, 0xd8);
    return {faceted(leafPath(62.0, 8.0, 10.0), white, blush),
            faceted(leafPath(100.0, 9.0, 8.0), white, blush),
            secondHand(110.0, 24.0, 1.0, QColor(0xff, 0xd1, 0xe3), 3.5, 2.6),
            domedCap(4.5, QColor(0xd6, 0x97, 0x96))};
}

HandSet forestGreenHands() {
    const QColor brass(0xd8, 0xb6, 0x62);
    const QColor brassDark(0x9c, 0x7a, 0x30);
    const QColor cream(0xef, 0xe6, 0xc6);
    const QPainterPath hourPath = swordPath(64.0, 14.0, 9.5, 11.0);
    const QPainterPath minutePath = swordPath(102.0, 16.0, 7.5, 13.0);
    HandDesign hour = faceted(hourPath, brass, brassDark);
    hour.parts.push_back(lumeStrip(hourPath, 1.6, 10.0, 54.0, cream));
    HandDesign minute = faceted(minutePath, brass, brassDark);
    minute.parts.push_back(lumeStrip(minutePath, 1.4, 12.0, 90.0, cream));
    return {hour, minute, secondHand(110.0, 28.0, 1.2, QColor(0xcc, 0xa4, 0x4c), 3.6, 3.0),
            domedCap(4.5, QColor(0xbb, 0x97, 0x42))};
}

HandSet orangeHands() {
    const QColor black(0x14, 0x14, 0x14);
    const QColor lume(0xf4, 0xf4, 0xee);
    const QPainterPath hourPath = arrowPath(60.0, 12.0, 6.0, 13.0, 18.0);
    const QPainterPath minutePath = swordPath(102.0, 14.0, 7.0, 12.0);
    HandDesign hour = single(hourPath, black);
    hour.parts.push_back(lumeStrip(hourPath, 1.5, 10.0, 56.0, lume));
    HandDesign minute = single(minutePath, black);
    minute.parts.push_back(lumeStrip(minutePath, 1.5, 12.0, 96.0, lume));
    HandDesign second = secondHand(112.0, 28.0, 1.4, lume, 3.8, 0.0);
    // A black disc of 4.6 followed by a lume disc of 3.4 at 84 leaves a black rim 1.2 wide on the
    // light needle.
    second.parts.push_back(part(circlePath(84.0, 4.6), black));
    second.parts.push_back(part(circlePath(84.0, 3.4), lume));
    return {hour, minute, second, domedCap(4.5, QColor(0x2a, 0x2a, 0x2a))};
}

HandSet violetHands() {
    const QColor silver(0xf2, 0xf0, 0xf7);
    const QColor silverDark(0xa9, 0xa4, 0xb8);
    return {faceted(dauphinePath(64.0, 10.0, 9.0, 22.0), silver, silverDark),
            faceted(dauphinePath(102.0, 11.0, 7.5, 32.0), silver, silverDark),
            secondHand(112.0, 26.0, 1.0, QColor(0xd9, 0xb8, 0xff), 3.5, 2.8),
            domedCap(4.0, QColor(0xc6, 0xc4, 0xd2))};
}

HandSet classicHands() {
    const QColor blued(0x1b, 0x2a, 0x5e);
    // Breguet hands: a slender needle pierced by an open ring.
    const QPainterPath hourPath = needlePath(66.0, 14.0, 3.4, 0.8)
                                      .united(circlePath(44.0, 7.0))
                                      .subtracted(circlePath(44.0, 4.4));
    // The union followed by the subtraction leaves a band 2.6 wide at 44; subtracting after the
    // union also removes the needle inside the hole, so the ring stays open.
    HandDesign hour = single(hourPath, blued);
    // The slender needles get a hub disc at the pivot, radius 5 here and 4.2 on the minute hand.
    hour.parts.push_back(part(circlePath(0.0, 5.0), blued));
    HandDesign minute = single(needlePath(104.0, 16.0, 2.8, 0.6), blued);
    minute.parts.push_back(part(circlePath(0.0, 4.2), blued));
    hour.shadowOpacity = minute.shadowOpacity = 0.3;
    return {hour, minute, secondHand(112.0, 24.0, 0.9, blued, 3.0, 3.0),
            domedCap(3.8, QColor(0xcb, 0xa4, 0x4c))};
}

HandSet woodenHands() {
    const QColor iron(0x1e, 0x1a, 0x16);
    return {single(spadePath(62.0, 12.0, 3.6, 15.0), iron),
            single(spadePath(100.0, 14.0, 2.8, 11.0), iron),
            secondHand(108.0, 26.0, 1.2, QColor(0x9c, 0x1c, 0x12), 3.5, 3.4),
            domedCap(4.5, QColor(0xca, 0xa2, 0x4a))};
}
