/*
 * Renders hand designs into images with a known pivot, and builds the outlines they are made of.
 * measure works out how far the parts reach from the pivot, including half of each pen width and
 * room for the shadow. renderHand then draws on a supersampled canvas of that size with the pivot
 * at (halfWidth, above): first an optional blurred shadow of all parts combined, then each part in
 * order. It downsamples the result at the end. The path helpers all put the pivot at the origin,
 * point to +y and reach `tail` behind the pivot. insetPath grows or shrinks an outline by stroking
 * its edge.
 */
#include "hands.h"

#include "raster.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

// All three are whole final pixels, rounded up, measured from the pivot.
struct Extent {
    int halfWidth; // pixels each side of the axis
    int above;     // pixels above the pivot
    int below;     // pixels below the pivot
};

Extent measure(const HandDesign& design) {
    QRectF box;
    for (const HandPart& part : design.parts) {
        // A stroke straddles the outline, so half its width lies outside the path. NoPen adds
        // nothing.
        const double pad = part.pen.style() == Qt::NoPen ? 0.0 : part.pen.widthF() / 2.0;
        box |= part.path.boundingRect().adjusted(-pad, -pad, pad, pad);
    }
    // With a shadow, the blur plus one pixel of room is kept on every side; otherwise one pixel,
    // so antialiased edges are not cut off.
    const double margin = design.shadowOpacity > 0.0 ? design.shadowBlur + 1.0 : 1.0;
    Extent e;
    // The larger of the two sides is used so the axis lands exactly in the middle of the 2 *
    // halfWidth image. Example: left -3.2, right 4, margin 3 gives ceil(7) = 7, so the image is 14
    // wide.
    e.halfWidth = static_cast<int>(std::ceil(std::max(-box.left(), box.right()) + margin));
    e.above = static_cast<int>(std::ceil(-box.top() + margin));
    // Only the lower side gets the shadow offset, because the shadow is shifted towards +y.
    e.below = static_cast<int>(std::ceil(box.bottom() + margin + design.shadowOffset));
    // For a cap, all three are set to the largest, giving a square image with the pivot at its
    // centre.
    if (design.centred)
        e.halfWidth = e.above = e.below = std::max({e.above, e.below, e.halfWidth});
    return e;
}

void paintParts(QPainter& p, const HandDesign& design) {
    for (const HandPart& part : design.parts) {
        p.setPen(part.pen);
        p.setBrush(part.brush);
        p.drawPath(part.path);
        if (part.rightShade.isValid()) {
            p.save();
            const QRectF box = part.path.boundingRect();
            // The clip runs from x = 0 (the hand's axis) to one pixel past the right edge, and one
            // pixel above and below the part. Repainting the path inside it fills only the right
            // half.
            p.setClipRect(QRectF(0.0, box.top() - 1.0, box.right() + 1.0, box.height() + 2.0));
            p.setPen(Qt::NoPen);
            p.setBrush(part.rightShade);
            p.drawPath(part.path);
            // Restoring drops the clip, so the next part is drawn whole.
            p.restore();
        }
    }
}

} // namespace

HandImage renderHand(const HandDesign& design) {
    const Extent e = measure(design);
    const int width = 2 * e.halfWidth;
    const int height = e.above + e.below;
    QImage big = newCanvas(width * kSupersample, height * kSupersample);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling comes before translating, so the translation is in final pixels and the pivot
        // sits at (halfWidth, above) of the final image.
        p.scale(kSupersample, kSupersample);
        p.translate(e.halfWidth, e.above);
        if (design.shadowOpacity > 0.0) {
            QPainterPath outline;
            for (const HandPart& part : design.parts)
                outline.addPath(part.path);
            // Winding fill makes overlapping parts add up to one solid silhouette instead of
            // cancelling where they cross.
            outline.setFillRule(Qt::WindingFill);
            // Example: the default opacity 0.4 gives alpha 102.
            const auto alpha = static_cast<int>(std::lround(design.shadowOpacity * 255.0));
            paintShadow(p, outline, QColor(0, 0, 0, alpha), design.shadowBlur,
                        QPointF(0.0, design.shadowOffset));
        }
        paintParts(p, design);
    }
    // The pivot is in final pixels, matching the translation used while drawing.
    return {downsample(big, kSupersample), QPoint(e.halfWidth, e.above)};
}

QPainterPath batonPath(double length, double tail, double width, bool roundEnds) {
    QPainterPath path;
    // The body runs from -tail to length. With roundEnds, a corner radius of half the width turns
    // both ends into semicircles within that same span.
    const QRectF body(-width / 2.0, -tail, width, length + tail);
    if (roundEnds)
        path.addRoundedRect(body, width / 2.0, width / 2.0);
    else
        path.addRect(body);
    return path;
}

QPainterPath dauphinePath(double length, double tail, double width, double widestAt) {
    QPainterPath path;
    // A kite: from the back point at -tail out to full width at `widestAt`, then to the tip at
    // `length`.
    path.moveTo(0.0, -tail);
    path.lineTo(width / 2.0, widestAt);
    path.lineTo(0.0, length);
    path.lineTo(-width / 2.0, widestAt);
    path.closeSubpath();
    return path;
}

QPainterPath leafPath(double length, double tail, double width) {
    QPainterPath path;
    path.moveTo(0.0, -tail);
    // The two cubics mirror each other. Their control points keep the true widest span at about
    // 0.85 of `width`, a little past mid-length.
    path.cubicTo(width * 0.35, 0.0, width * 0.75, length * 0.45, 0.0, length);
    path.cubicTo(-width * 0.75, length * 0.45, -width * 0.35, 0.0, 0.0, -tail);
    path.closeSubpath();
    return path;
}

QPainterPath swordPath(double length, double tail, double width, double tipLength) {
    QPainterPath path;
    // The butt end is 0.7 of the width, widening to full width where the point begins, tipLength
    // before the tip.
    path.moveTo(-width * 0.35, -tail);
    path.lineTo(width * 0.35, -tail);
    path.lineTo(width / 2.0, length - tipLength);
    path.lineTo(0.0, length);
    path.lineTo(-width / 2.0, length - tipLength);
    path.closeSubpath();
    return path;
}

QPainterPath needlePath(double length, double tail, double baseWidth, double tipWidth) {
    QPainterPath path;
    // A trapezoid with a flat tip `tipWidth` across.
    path.moveTo(-baseWidth / 2.0, -tail);
    path.lineTo(baseWidth / 2.0, -tail);
    path.lineTo(tipWidth / 2.0, length);
    path.lineTo(-tipWidth / 2.0, length);
    path.closeSubpath();
    return path;
}

QPainterPath arrowPath(double length, double tail, double shaftWidth, double headWidth,
                       double headLength) {
    QPainterPath path;
    // The shaft ends and the head's barbs start at the same y, `neck`.
    const double neck = length - headLength;
    path.moveTo(-shaftWidth / 2.0, -tail);
    path.lineTo(shaftWidth / 2.0, -tail);
    path.lineTo(shaftWidth / 2.0, neck);
    path.lineTo(headWidth / 2.0, neck);
    path.lineTo(0.0, length);
    path.lineTo(-headWidth / 2.0, neck);
    path.lineTo(-shaftWidth / 2.0, neck);
    path.closeSubpath();
    return path;
}

QPainterPath spadePath(double length, double tail, double shaftWidth, double spadeWidth) {
    // A thin shaft ending in a spade: a heart-like head with a point.
    const double head = length * 0.62;
    QPainterPath path = batonPath(head, tail, shaftWidth, false);
    QPainterPath spade;
    spade.moveTo(0.0, head - spadeWidth * 0.3);
    spade.cubicTo(spadeWidth * 0.2, head - spadeWidth * 0.75, spadeWidth * 0.75,
                  head - spadeWidth * 0.2, spadeWidth * 0.45, head + spadeWidth * 0.35);
    spade.lineTo(0.0, length);
    spade.lineTo(-spadeWidth * 0.45, head + spadeWidth * 0.35);
    spade.cubicTo(-spadeWidth * 0.75, head - spadeWidth * 0.2, -spadeWidth * 0.2,
                  head - spadeWidth * 0.75, 0.0, head - spadeWidth * 0.3);
    spade.closeSubpath();
    path = path.united(spade);
    return path;
}

QPainterPath circlePath(double y, double radius) {
    QPainterPath path;
    path.addEllipse(QPointF(0.0, y), radius, radius);
    return path;
}

QPainterPath ringAt(double y, double outer, double inner) {
    QPainterPath path = circlePath(y, outer);
    path.addEllipse(QPointF(0.0, y), inner, inner);
    // Odd-even fill makes the inner circle a hole.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// A stroke of width 2|amount| covers `amount` on each side of the edge. Subtracting it shrinks the
// outline and uniting it grows it. Miter joins keep corners sharp.
QPainterPath insetPath(const QPainterPath& path, double amount) {
    QPainterPathStroker stroker;
    stroker.setWidth(std::abs(amount) * 2.0);
    stroker.setJoinStyle(Qt::MiterJoin);
    const QPainterPath edge = stroker.createStroke(path);
    return amount > 0.0 ? path.subtracted(edge) : path.united(edge);
}
