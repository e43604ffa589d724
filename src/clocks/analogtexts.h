#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

class QFont;
class QPainter;

// The city name and the time written on an analog face. The hands sweep over the whole
// face, so each line lies on a small plate in the face's own colour and is drawn after
// the hands: the hands pass under the plates and never hide a digit.

// The box a line of text takes: centred on `centreX`, the top of its line at `top`.
QRectF AnalogTextBox(const QFont& font, const QString& text, qreal centreX, qreal top);

// The plate under a text box: a little larger, in whole pixels, and within the face.
QRect AnalogPlateRect(const QRectF& textBox, QSize faceSize);

// The plate's colour: the face's mean colour under the plate (transparent where the face
// is), made lighter or darker where that would leave the text too faint to read.
QColor AnalogPlateColour(const QImage& face, const QRect& plate, const QColor& text);

// Draws `text` on its plate in the painter's font, centred on `centreX` with the top of
// its line at `top`; returns the plate's rectangle (empty for an empty text).
QRect DrawTextOnPlate(QPainter& painter, const QImage& face, const QString& text,
                      const QColor& colour, qreal centreX, qreal top);
