/*
 * Places the city name and the time text on plates over an analog face. AnalogTextBox measures a
 * line, and AnalogPlateRect rounds it outward, adds margins and clips it to the face.
 * AnalogPlateColour takes the face's mean colour there and moves it towards white or black until
 * the text contrasts enough. DrawTextOnPlate then draws the plate, its edge and the text.
 */
#include "analogtexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Room round the text on its plate, in pixels.
constexpr int kPlateMarginX = 3;
constexpr int kPlateMarginY = 1;
// The least contrast (as the web's accessibility rules measure it) at which small text
// stays readable.
constexpr double kReadableContrast = 4.5;

// Converts an sRGB channel in 0..1 to linear light, as the sRGB standard defines it.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The ratio runs from 1 for equal luminances to 21 for black on white: (1 + 0.05) / (0 +
    // 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    // A share of 0 gives `from` and 1 gives `to`. The alpha stays `from`'s, and Contrast ignores
    // alpha.
    const auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()), from.alpha());
}

// The mean of the face's colours in `area`, each weighted by its opacity, and the mean
// opacity.
QColor MeanColour(const QImage& face, const QRect& area) {
    const QImage premultiplied = face.format() == QImage::Format_ARGB32_Premultiplied
                                     ? face
                                     : face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qint64 red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Summing premultiplied channels weights each pixel by its opacity, and dividing by
            // the alpha sum below undoes that. An opaque red pixel and a transparent one give red
            // at alpha 128, which is 255 / 2 rounded.
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
            alpha += qAlpha(line[x]);
        }
    }
    // An empty or wholly transparent area gives transparent black before any division by zero.
    if (alpha <= 0)
        return QColor(0, 0, 0, 0);
    const auto channel = [alpha](qint64 sum) {
        return int(std::lround(255.0 * double(sum) / double(alpha)));
    };
    const double pixels = double(area.width()) * area.height();
    return QColor(qMin(255, channel(red)), qMin(255, channel(green)), qMin(255, channel(blue)),
                  int(std::lround(double(alpha) / pixels)));
}

// A thin edge a shade darker (or, on a dark plate, lighter), so that the plate reads as
// one and a hand passing under it does not seem cut off.
QColor PlateEdge(const QColor& plate) {
    return Luminance(plate) > 0.2 ? plate.darker(118) : plate.lighter(140);
}

} // namespace

QRectF AnalogTextBox(const QFont& font, const QString& text, qreal centreX, qreal top) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    return QRectF(centreX - width / 2, top, width, metrics.height());
}

QRect AnalogPlateRect(const QRectF& textBox, QSize faceSize) {
    // Rounds outward: a box from x 10.4 to 30.6 gives 10 to 31, and with the margins 7 to 34
    // before clipping.
    const QRect whole(int(std::floor(textBox.left())), int(std::floor(textBox.top())),
                      int(std::ceil(textBox.right())) - int(std::floor(textBox.left())),
                      int(std::ceil(textBox.bottom())) - int(std::floor(textBox.top())));
    return whole.adjusted(-kPlateMarginX, -kPlateMarginY, kPlateMarginX, kPlateMarginY)
        .intersected(QRect(QPoint(0, 0), faceSize));
}

QColor AnalogPlateColour(const QImage& face, const QRect& plate, const QColor& text) {
    const QColor mean = MeanColour(face, plate.intersected(face.rect()));
    // Towards white under dark text, towards black under light text.
    const QColor away = Luminance(text) < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    QColor colour = mean;
    // Tries mixes 10%, 20% and so on towards `away`, and stops at the first that reaches 4.5. If
    // none does, the loop ends at full white or black.
    for (int tenths = 1; tenths <= 10 && Contrast(colour, text) < kReadableContrast; ++tenths)
        colour = Mix(mean, away, tenths / 10.0);
    return colour;
}

QRect DrawTextOnPlate(QPainter& painter, const QImage& face, const QString& text,
                      const QColor& colour, qreal centreX, qreal top) {
    if (text.isEmpty())
        return {};
    const QRectF box = AnalogTextBox(painter.font(), text, centreX, top);
    const QRect plate = AnalogPlateRect(box, face.size());
    const QColor plateColour = AnalogPlateColour(face, plate, colour);
    painter.save();
    painter.setPen(QPen(PlateEdge(plateColour), 1));
    painter.setBrush(plateColour);
    // The corner radius is at most 3, and at most a quarter of the plate's height. The half-pixel
    // inset keeps the 1-pixel edge inside the plate.
    const qreal radius = std::min(3.0, plate.height() / 4.0);
    painter.drawRoundedRect(QRectF(plate).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
    const QFontMetricsF metrics(painter.font());
    painter.setPen(colour);
    // The baseline lies an ascent below `top`, so the line's top is at `top`, as AnalogTextBox
    // assumed.
    painter.drawText(QPointF(box.left(), top + metrics.ascent()), text);
    return plate;
}
