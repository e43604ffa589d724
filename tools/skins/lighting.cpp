/*
 * Shades colours Blinn–Phong style: ambient light plus diffuse light from one fixed light, plus a
 * white highlight found with the halfway vector between the light and a viewer on +z. domeNormal
 * and ringNormal give surface normals for the shapes, which callers pass to litColour for each
 * point.
 */
#include "lighting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Vec {
    double x, y, z;
};

Vec normalised(Vec v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Negative x and y put the light at the upper left, since y points down.
const Vec kLight = normalised({-0.45, -0.65, 0.9});
// Halfway between the light and the view direction (0, 0, 1).
const Vec kHalfway = normalised({kLight.x, kLight.y, kLight.z + 1.0});

double channel(double base, double lit, double highlight) {
    return std::clamp(base * lit + highlight, 0.0, 1.0);
}

} // namespace

QColor litColour(QColor base, double nx, double ny, double nz, const Finish& finish) {
    const Vec n = normalised({nx, ny, nz});
    // The lighting of a surface facing the viewer. Dividing by it makes such a surface get lit =
    // 1, so it keeps `base` exactly.
    const double flat = finish.ambient + finish.diffuse * kLight.z;
    const double lit = (finish.ambient + finish.diffuse * std::max(0.0, dot(n, kLight))) / flat;
    const double highlight =
        finish.specular * std::pow(std::max(0.0, dot(n, kHalfway)), finish.shininess);
    return QColor::fromRgbF(static_cast<float>(channel(base.redF(), lit, highlight)),
                            static_cast<float>(channel(base.greenF(), lit, highlight)),
                            static_cast<float>(channel(base.blueF(), lit, highlight)),
                            base.alphaF());
}

void domeNormal(QPointF point, double radius, double steepness, double& nx, double& ny,
                double& nz) {
    const double distance = std::hypot(point.x(), point.y());
    // Points beyond `radius` are clamped to the rim's normal. asin gives the true sphere tilt, and
    // steepness scales it: steepness 1 and t = 0.5 give a tilt of 30 degrees.
    const double t = std::min(distance / radius, 1.0);
    const double tilt = std::asin(t) * steepness;
    // At the centre the normal points straight up, avoiding a division by zero.
    const double scale = distance > 0.0 ? std::sin(tilt) / distance : 0.0;
    nx = point.x() * scale;
    ny = point.y() * scale;
    nz = std::cos(tilt);
}

void ringNormal(QPointF point, double inner, double outer, double steepness, double& nx, double& ny,
                double& nz) {
    const double distance = std::hypot(point.x(), point.y());
    const double middle = (inner + outer) / 2.0;
    // t is -1 at the inner edge, 0 on the middle circle and +1 at the outer edge. The tilt is
    // therefore up to ±90 degrees × steepness, with the inner slope facing the centre. Example:
    // inner 80, outer 100 and distance 95 give t = 0.5, which is 45 degrees at steepness 1.
    const double t = std::clamp((distance - middle) / ((outer - inner) / 2.0), -1.0, 1.0);
    const double tilt = t * steepness * std::numbers::pi / 2.0;
    const double scale = distance > 0.0 ? std::sin(tilt) / distance : 0.0;
    nx = point.x() * scale;
    ny = point.y() * scale;
    nz = std::cos(tilt);
}
