// Marks round a dial: ticks, dots, applied bars, numerals and tracks. Positions are counted
// clockwise from 12 o'clock; radii are in face units (see face.h).
#pragma once

#include "face.h"
#include "glyphs.h"
#include "lighting.h"

#include <QColor>
#include <QPainterPath>
#include <QStringList>

#include <functional>

// Runs `draw` for each of `count` positions with the painter turned so that its -y axis
// points outwards through that position; positions where `wanted` is false are skipped.
void atPositions(Face& face, int count, const std::function<bool(int)>& wanted,
                 const std::function<void(QPainter&, int)>& draw);

// Every position, or every position except each `every`-th one (minutes between hours).
std::function<bool(int)> allPositions();
std::function<bool(int)> skipEvery(int every);
std::function<bool(int)> onlyEvery(int every);

// Radial strokes from `outer` inwards over `length`.
void tickRing(Face& face, int count, const std::function<bool(int)>& wanted, double outer,
              double length, double width, QColor colour, Qt::PenCapStyle cap = Qt::FlatCap);

void dotRing(Face& face, int count, const std::function<bool(int)>& wanted, double at,
             double dotRadius, QColor colour);

// A shape given for 12 o'clock (in face units, centre at the origin, up is outwards),
// repeated at each position with a soft shadow.
void shapeRing(Face& face, int count, const std::function<bool(int)>& wanted,
               const QPainterPath& atTwelve, const QBrush& brush, double shadowOpacity);

// Raised metal bars with two lit facets, as applied hour markers; `shift` moves them
// sideways (a pair at 12 o'clock is two bars shifted either way).
void appliedBars(Face& face, int count, const std::function<bool(int)>& wanted, double outer,
                 double length, double width, QColor metal, double shift = 0.0);

// A railway track: two thin circles with minute strokes between them.
void railTrack(Face& face, double outer, double inner, double width, QColor colour);

QStringList arabicNumerals();  // "12", "1", ... "11"
QStringList romanNumerals();   // "XII", "I", ... "XI" (IIII at four, as dials have it)
QStringList quarterNumerals(); // "12", "", "", "3", ...

// Numerals centred on the circle of radius `at`, upright or turned with the dial.
void numeralRing(Face& face, Typeface typeface, const QStringList& labels, double height, double at,
                 QColor colour, bool turned);
