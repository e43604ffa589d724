// Image plumbing shared by every skin: supersampled canvases, the box average that brings
// them down to their final size, blurred shadows and per-pixel fills.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>

#include <functional>

class QPainter;

// Everything is drawn at this many times its final size and averaged down: thin lines,
// small numerals and textures come out evenly antialiased, and the result does not depend
// on the rasteriser's own antialiasing heuristics.
constexpr int kSupersample = 4;

// A transparent premultiplied canvas of the given size.
QImage newCanvas(int width, int height);

// Averages each factor x factor block of a premultiplied image into one pixel.
QImage downsample(const QImage& big, int factor);

// Blurs a premultiplied image in place with three box passes each way (close to a
// Gaussian of the given radius).
void blurImage(QImage& image, int radius);

// Paints the soft shadow of `outline` (in the painter's current coordinates) under what
// follows: the outline filled with `colour`, blurred by `blur` and moved by `offset`, both
// in the painter's current units.
void paintShadow(QPainter& painter, const QPainterPath& outline, QColor colour, double blur,
                 QPointF offset);

// Fills `area` (in the painter's current coordinates) with a colour computed for each
// device pixel; `shade` receives the pixel's centre in the painter's coordinates.
using PixelShader = std::function<QRgb(QPointF)>;
void fillPerPixel(QPainter& painter, const QPainterPath& area, const PixelShader& shade);

// Colour arithmetic on straight (not premultiplied) colours.
QColor mixColours(QColor a, QColor b, double t);
QColor scaleColour(QColor c, double factor); // factor > 1 lightens towards white
QRgb toPremultiplied(QColor c);
