/*
 * Draws the marks round a dial on the painter held by a Face, which has already been turned to
 * face units with the origin at the centre. atPositions turns the painter to each wanted position,
 * and the tick, dot, bar and track helpers draw one mark in that turned frame. shapeRing and
 * appliedBars instead collect every mark into one path first, so one shadow can be laid under them
 * all. Pen and brush set by a helper stay on the painter after it returns.
 */
#include "dialmarks.h"

#include "raster.h"

#include <QTransform>

#include <cmath>
#include <numbers>

void atPositions(Face& face, int count, const std::function<bool(int)>& wanted,
                 const std::function<void(QPainter&, int)>& draw) {
    for (int i = 0; i < count; ++i) {
        if (!wanted(i))
            continue;
        // Saving and restoring around each mark means each rotation starts from the unturned
        // painter, and any state change made inside `draw` is undone; with count 60, i 15 turns
        // the painter 90°, to 3 o'clock.
        face.painter.save();
        face.painter.rotate(360.0 * i / count);
        draw(face.painter, i);
        face.painter.restore();
    }
}

std::function<bool(int)> allPositions() {
    return [](int) { return true; };
}

std::function<bool(int)> skipEvery(int every) {
    // skipEvery(5) keeps 1–4, 6–9 and so on and drops 0, 5, 10; onlyEvery(5) below keeps just
    // those dropped positions.
    return [every](int i) { return i % every != 0; };
}

std::function<bool(int)> onlyEvery(int every) {
    return [every](int i) { return i % every == 0; };
}

void tickRing(Face& face, int count, const std::function<bool(int)>& wanted, double outer,
              double length, double width, QColor colour, Qt::PenCapStyle cap) {
    // The pen is left set on the painter after this returns, because atPositions' restore only
    // undoes changes made inside the draw callback.
    face.painter.setPen(QPen(colour, width, Qt::SolidLine, cap));
    // A round or square cap reaches half the width past the ends; keep the ends in place.
    const double inset = cap == Qt::FlatCap ? 0.0 : width / 2.0;
    atPositions(face, count, wanted, [&](QPainter& p, int) {
        p.drawLine(QPointF(0.0, -outer + inset), QPointF(0.0, -outer + length - inset));
    });
}

void dotRing(Face& face, int count, const std::function<bool(int)>& wanted, double at,
             double dotRadius, QColor colour) {
    face.painter.setPen(Qt::NoPen);
    face.painter.setBrush(colour);
    atPositions(face, count, wanted,
                [&](QPainter& p, int) { p.drawEllipse(QPointF(0.0, -at), dotRadius, dotRadius); });
}

void shapeRing(Face& face, int count, const std::function<bool(int)>& wanted,
               const QPainterPath& atTwelve, const QBrush& brush, double shadowOpacity) {
    // Every shape goes into one path so the shadow is painted once, under all of them, before any
    // fill; this way no shadow darkens a shape that has already been filled.
    QPainterPath all;
    for (int i = 0; i < count; ++i) {
        if (wanted(i))
            all.addPath(QTransform().rotate(360.0 * i / count).map(atTwelve));
    }
    if (shadowOpacity > 0.0) {
        // For example, an opacity of 0.4 gives lround(102.0) = 102.
        const auto alpha = static_cast<int>(std::lround(shadowOpacity * 255.0));
        paintShadow(face.painter, all, QColor(0, 0, 0, alpha), 1.2, QPointF(0.3, 0.7));
    }
    face.painter.fillPath(all, brush);
}

void appliedBars(Face& face, int count, const std::function<bool(int)>& wanted, double outer,
                 double length, double width, QColor metal, double shift) {
    QPainterPath all;
    for (int i = 0; i < count; ++i) {
        if (wanted(i))
            all.addPath(QTransform().rotate(360.0 * i / count).map([&] {
                QPainterPath bar;
                // Each bar runs inwards from -outer over `length`, with its width centred on
                // `shift` across the radius.
                bar.addRect(QRectF(shift - width / 2.0, -outer, width, length));
                return bar;
            }()));
    }
    // The shadow comes from the combined path and is painted before any facet, so it lies under
    // every bar.
    paintShadow(face.painter, all, QColor(0, 0, 0, 150), 1.0, QPointF(0.35, 0.8));
    const Finish finish{0.45, 0.7, 0.6, 12.0};
    const double tilt = 0.55; // how far each facet leans away from the viewer
    atPositions(face, count, wanted, [&](QPainter& p, int i) {
        // This is the same angle atPositions rotates by, converted to radians for cos and sin.
        const double angle = 2.0 * std::numbers::pi * i / count;
        const double cx = std::cos(angle);
        const double sy = std::sin(angle);
        // The facets face left and right of the bar; their normals turn with the dial.
        const QColor left = litColour(metal, -tilt * cx, -tilt * sy, 1.0, finish);
        const QColor right = litColour(metal, tilt * cx, tilt * sy, 1.0, finish);
        // The left facet covers shift - width/2 up to shift, and the right facet covers shift up
        // to shift + width/2.
        p.fillRect(QRectF(shift - width / 2.0, -outer, width / 2.0, length), left);
        p.fillRect(QRectF(shift, -outer, width / 2.0, length), right);
    });
}

void railTrack(Face& face, double outer, double inner, double width, QColor colour) {
    // No brush, so the two circles come out as outlines only.
    face.painter.setBrush(Qt::NoBrush);
    face.painter.setPen(QPen(colour, width));
    face.painter.drawEllipse(QPointF(0.0, 0.0), outer, outer);
    face.painter.drawEllipse(QPointF(0.0, 0.0), inner, inner);
    // Sixty flat-capped strokes from `outer` inwards by outer - inner end exactly on the inner
    // circle.
    tickRing(face, 60, allPositions(), outer, outer - inner, width, colour);
}

QStringList arabicNumerals() {
    return {"12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
}

QStringList romanNumerals() {
    return {"XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
}

QStringList quarterNumerals() {
    return {"12", "", "", "3", "", "", "6", "", "", "9", "", ""};
}

void numeralRing(Face& face, Typeface typeface, const QStringList& labels, double height, double at,
                 QColor colour, bool turned) {
    const qsizetype count = labels.size();
    for (qsizetype i = 0; i < count; ++i) {
        // An empty label is skipped but still counts as a position, so quarterNumerals draws only
        // at indices 0, 3, 6 and 9 of 12.
        if (labels[i].isEmpty())
            continue;
        const double angle = 360.0 * static_cast<double>(i) / static_cast<double>(count);
        const QPainterPath glyphs = textOutline(typeface, labels[i], height);
        QTransform place;
        // Turned: rotate first, then move out along the turned axis, so the glyphs lean with the
        // dial. Upright: translate only, so index 3 of 12 gives 90° and an offset of (at, 0).
        if (turned) {
            place.rotate(angle);
            place.translate(0.0, -at);
        } else {
            const double radians = angle * std::numbers::pi / 180.0;
            place.translate(at * std::sin(radians), -at * std::cos(radians));
        }
        face.painter.fillPath(place.map(glyphs), colour);
    }
}
