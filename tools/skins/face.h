// The drawing context of a clock face. Faces are drawn in face units: 200 across, the
// origin at the centre, y downwards, whatever the size of the image being made.
#pragma once

#include <QPainter>

#include <algorithm>

constexpr double kFaceUnits = 200.0;

struct Face {
    QPainter& painter;
    double pixelsPerUnit; // final pixels per face unit: 1 on the 200-pixel face

    // A length in face units that never comes out thinner than `minPixels` final pixels,
    // so hairlines stay visible on the small faces.
    double atLeast(double units, double minPixels) const {
        return std::max(units, minPixels / pixelsPerUnit);
    }
    // True on faces too small for fine detail (the 100-pixel face).
    bool small() const { return pixelsPerUnit < 0.6; }
};
