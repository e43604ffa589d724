// A small lighting model for raised and domed parts (enamel rings, caps, bezels): one
// light from the upper left, the viewer straight above.
#pragma once

#include <QColor>
#include <QPointF>

struct Finish {
    double ambient = 0.5;
    double diffuse = 0.6;
    double specular = 0.45; // strength of the white highlight
    double shininess = 30.0;
};

// The colour of a surface of colour `base` whose normal is (nx, ny, nz) (need not be unit
// length). A flat surface facing the viewer keeps exactly `base`, apart from its highlight.
QColor litColour(QColor base, double nx, double ny, double nz, const Finish& finish);

// The normal of a dome of radius `radius` centred at the origin, at `point`: flat in the
// middle when `steepness` is small, a half sphere when it is 1.
void domeNormal(QPointF point, double radius, double steepness, double& nx, double& ny, double& nz);

// The normal of a rounded ring between `inner` and `outer` (a torus seen from above).
void ringNormal(QPointF point, double inner, double outer, double steepness, double& nx, double& ny,
                double& nz);
