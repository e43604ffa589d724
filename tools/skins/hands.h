// Hand and centre-cap images. A hand is designed with its pivot at the origin, pointing
// down (+y, towards 6 o'clock), in the pixels of the clock's 280 x 280 hand canvas; the
// clock turns it about the pivot and scales the canvas to the face (200/280 on the large
// face). Caps are drawn at their natural size, centred on the face.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPoint>

#include <vector>

// One filled piece of a hand. With `rightShade` valid, the half right of the hand's axis
// is filled with it instead, which reads as two facets catching the light differently.
struct HandPart {
    QPainterPath path;
    QBrush brush;
    QColor rightShade = QColor();
    QPen pen = Qt::NoPen;
};

struct HandDesign {
    std::vector<HandPart> parts;
    double shadowOpacity = 0.4;
    double shadowBlur = 2.0;   // canvas pixels
    double shadowOffset = 1.4; // along the hand, away from the pivot, as under a lamp above
    bool centred = false;      // a cap: the image is centred on the pivot
};

struct HandImage {
    QImage image;
    QPoint pivot; // the pixel corner about which the clock turns the image
};

HandImage renderHand(const HandDesign& design);

// Outlines, pivot at the origin, pointing to +y. Lengths run from the pivot to the tip;
// `tail` is how far the hand reaches behind the pivot.
QPainterPath batonPath(double length, double tail, double width, bool roundEnds);
QPainterPath dauphinePath(double length, double tail, double width, double widestAt);
QPainterPath leafPath(double length, double tail, double width);
QPainterPath swordPath(double length, double tail, double width, double tipLength);
QPainterPath needlePath(double length, double tail, double baseWidth, double tipWidth);
QPainterPath arrowPath(double length, double tail, double shaftWidth, double headWidth,
                       double headLength);
QPainterPath spadePath(double length, double tail, double shaftWidth, double spadeWidth);
QPainterPath circlePath(double y, double radius);
QPainterPath ringAt(double y, double outer, double inner);

// The same outline made narrower (or wider) by `amount` on every side.
QPainterPath insetPath(const QPainterPath& path, double amount);
