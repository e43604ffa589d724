#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The look shared by the digital clock and its preview: three centred lines over the
// skin bitmap, in the skin's colours.

QFont DigitalCityFont(); // Arial 11 px
QFont DigitalTimeFont(); // Arial 21 px bold
QFont DigitalDateFont(); // Arial 11 px italic

// A label with no background of its own, centred text, mouse events passed through.
QLabel* MakeDigitalLabel(QWidget* parent, const QFont& font, const QRect& geometry);
void SetLabelColour(QLabel* label, const QColor& colour);
// Sets a line of the face, ended with "…" when it is wider than the label.
void SetFittedText(QLabel* label, const QString& text);
QColor ColourFromSkinValue(int bgr);

// A face for a clock whose bitmap cannot be opened: a light plate of the usual size (the texts
// default to black), the short one while the date is hidden.
QPixmap PlainDigitalFace(bool hideDate);
