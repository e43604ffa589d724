#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QStringList>

class QMenu;
class QWidget;

// Checks that every text a window shows can be read: whole (its widget gives it the room
// it asks for, nothing cut or elided without need) and in colours that stand apart
// (at least 4.5:1, measured on the window's own pixels, so style sheets count).

// WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(QRgb a, QRgb b);

// The contrast of the text in `area` of `image`: its most frequent colour is taken as
// the background, the colour farthest from it as the text.
double TextContrast(const QImage& image, const QRect& area);

inline constexpr double kMinimumContrast = 4.5;

// The problems of a shown top-level window and every visible widget in it, one line each.
QStringList LegibilityProblems(QWidget* window);

// The problems of a shown menu: every item's text whole and readable, plain and
// highlighted, and every checked item's state visible.
QStringList MenuProblems(QMenu* menu);
