/*
 * Paints the surfaces of a face (metal, enamel, dial textures, wood, shading, shadows and glare)
 * into a Face's painter, in face units centred on the origin. Most textures go through
 * fillPerPixel with a callback that maps a point to a premultiplied colour, combining noise with
 * the lighting helpers. The rest use Qt gradients or paintShadow. Each call paints over what is
 * already there, so a face is built by calling them from back to front.
 */
#include "materials.h"

#include "noise.h"
#include "raster.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Angle of a point measured clockwise from 12 o'clock, in [0, 2 pi).
double clockAngle(QPointF p) {
    // Example: 12 o'clock (0, -r) gives atan2(0, r) = 0, and 3 o'clock (r, 0) gives π/2.
    const double a = std::atan2(p.x(), -p.y());
    return a < 0.0 ? a + 2.0 * kPi : a;
}

// The bright-dark-bright pattern of light on turned metal: bright towards the upper left
// and lower right.
double conicReflection(QPointF p) {
    // theta is the usual angle with y pointing down. The cos(2·…) term peaks at -3π/4 (upper left)
    // and π/4 (lower right), and the small 6θ term adds ripples. The result stays within 0.5 ±
    // 0.42.
    const double theta = std::atan2(p.y(), p.x());
    return 0.5 + 0.32 * std::cos(2.0 * (theta + 3.0 * kPi / 4.0)) +
           0.1 * std::cos(6.0 * theta + 0.7);
}

QColor metalRamp(const Metal& metal, double t) {
    // t = 0 gives dark, 0.5 middle and 1 light. For example, 0.75 is halfway from middle to light.
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.5 ? mixColours(metal.dark, metal.middle, t * 2.0)
                   : mixColours(metal.middle, metal.light, (t - 0.5) * 2.0);
}

} // namespace

QPainterPath discPath(double radius) {
    QPainterPath path;
    path.addEllipse(QPointF(0.0, 0.0), radius, radius);
    return path;
}

QPainterPath ringPath(double outer, double inner) {
    QPainterPath path = discPath(outer);
    path.addEllipse(QPointF(0.0, 0.0), inner, inner);
    // Odd-even fill makes the inner circle a hole.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath roundedSquarePath(double half, double cornerRadius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(-half, -half, 2.0 * half, 2.0 * half), cornerRadius, cornerRadius);
    return path;
}

void metalRing(Face& face, double outer, double inner, const Metal& metal) {
    const Finish finish{0.62, 0.48, 0.3, 18.0};
    fillPerPixel(face.painter, ringPath(outer, inner), [&](QPointF p) {
        const double r = std::hypot(p.x(), p.y());
        // The grain depends only on the radius, so it forms concentric turning lines, scaled by
        // metal.brushing.
        const double grain = (lineNoise(r * 7.0, metal.seed) - 0.5) * 2.0 * metal.brushing;
        QColor c = scaleColour(metalRamp(metal, conicReflection(p)), 1.0 + grain);
        // A steepness of 0 leaves the ring flat and unlit.
        if (metal.steepness > 0.0) {
            double nx = 0.0, ny = 0.0, nz = 1.0;
            ringNormal(p, inner, outer, metal.steepness, nx, ny, nz);
            c = litColour(c, nx, ny, nz, finish);
        }
        return toPremultiplied(c);
    });
}

void knurledRing(Face& face, double outer, double inner, int notches, const Metal& metal) {
    metalRing(face, outer, inner, metal);
    QPainter& p = face.painter;
    p.save();
    p.setClipPath(ringPath(outer, inner));
    // Each notch is 35% of the spacing along the outer edge. Example: outer 100 with 60 notches
    // gives spacing 10.47 and width 3.67.
    const double width = (2.0 * kPi * outer / notches) * 0.35;
    for (int i = 0; i < notches; ++i) {
        p.save();
        p.rotate(360.0 * i / notches);
        p.setPen(QPen(QColor(0, 0, 0, 70), width));
        // The dark line runs a unit past the outer edge and the clip trims it to the ring. The
        // fainter light line beside it reads as the other side of the groove.
        p.drawLine(QPointF(0.0, -inner), QPointF(0.0, -outer - 1.0));
        p.setPen(QPen(QColor(255, 255, 255, 45), width * 0.6));
        p.drawLine(QPointF(width * 0.9, -inner), QPointF(width * 0.9, -outer - 1.0));
        p.restore();
    }
    p.restore();
}

void domedRing(Face& face, double outer, double inner, QColor base, double steepness,
               const Finish& finish) {
    fillPerPixel(face.painter, ringPath(outer, inner), [&](QPointF p) {
        double nx = 0.0, ny = 0.0, nz = 1.0;
        ringNormal(p, inner, outer, steepness, nx, ny, nz);
        return toPremultiplied(litColour(base, nx, ny, nz, finish));
    });
}

void edgeRing(Face& face, double radius, double width, QColor light, QColor dark) {
    // The gradient runs along the diagonal, light at the upper left and dark at the lower right,
    // matching the light's direction.
    QLinearGradient gradient(QPointF(-radius, -radius), QPointF(radius, radius));
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(1.0, dark);
    face.painter.setBrush(Qt::NoBrush);
    face.painter.setPen(QPen(QBrush(gradient), width));
    face.painter.drawEllipse(QPointF(0.0, 0.0), radius, radius);
}

void gradientDisc(Face& face, double radius, QColor centre, QColor edge) {
    // The focal point sits up and to the left, so the brightest spot is off centre towards the
    // light.
    QRadialGradient gradient(QPointF(0.0, 0.0), radius, QPointF(-radius * 0.15, -radius * 0.2));
    gradient.setColorAt(0.0, centre);
    gradient.setColorAt(1.0, edge);
    face.painter.fillPath(discPath(radius), gradient);
}

void sunburstDisc(Face& face, double radius, QColor centre, QColor edge, double streaks,
                  std::uint32_t seed) {
    fillPerPixel(face.painter, discPath(radius), [&](QPointF p) {
        const double d = std::hypot(p.x(), p.y()) / radius;
        const double turn = clockAngle(p) / (2.0 * kPi);
        // The noise periods equal the ranges of turn × 720 and turn × 2160, so the streaks join
        // without a seam at 12 o'clock.
        const double fine = 0.6 * periodicLineNoise(turn * 720.0, 720, seed) +
                            0.4 * periodicLineNoise(turn * 2160.0, 2160, seed + 1);
        // The sheen fades to nothing at the centre and reaches full strength a third of the way
        // out.
        const double sheen = 0.16 * (conicReflection(p) - 0.5) * 2.0 * std::min(1.0, d * 3.0);
        // The exponent 1.4 keeps the centre colour longer before it shades into the edge colour.
        const QColor base = mixColours(centre, edge, std::pow(d, 1.4));
        return toPremultiplied(scaleColour(base, 1.0 + sheen + (fine - 0.5) * streaks));
    });
}

void guillocheDisc(Face& face, double radius, QColor base, double depth, int waves) {
    fillPerPixel(face.painter, discPath(radius), [&](QPointF p) {
        const double r = std::hypot(p.x(), p.y());
        // The grooves are pushed in and out radially by up to 1.6 units, `waves` times per turn.
        // The groove period is 3 units, and the pattern fades in over the first 12 units from the
        // centre.
        const double wave = 1.6 * std::sin(waves * clockAngle(p));
        const double groove = std::sin(2.0 * kPi * (r + wave) / 3.0);
        const double fade = std::min(1.0, r / 12.0);
        return toPremultiplied(scaleColour(base, 1.0 + depth * groove * fade));
    });
}

void carbonDisc(Face& face, double radius, QColor dark, QColor light, double cell) {
    fillPerPixel(face.painter, discPath(radius), [&](QPointF p) {
        const double u = p.x() / cell + 100.0;
        const double v = p.y() / cell + 100.0;
        // Alternating cells form a checkerboard. In odd cells the fibres vary across u, so they
        // run vertically; in even cells they run horizontally.
        const int parity = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) & 1;
        // Each cell is a bundle of fibres, rounded across its width: lit along its middle.
        const double across = parity != 0 ? u - std::floor(u) : v - std::floor(v);
        const double along = parity != 0 ? v - std::floor(v) : u - std::floor(u);
        // The bundle is 0 at the cell edges and 1 across its middle. Squaring it sharpens the lit
        // band.
        const double bundle = std::sin(kPi * across) * (0.75 + 0.25 * std::sin(kPi * along));
        return toPremultiplied(mixColours(dark, light, bundle * bundle));
    });
}

void woodArea(Face& face, const QPainterPath& area, const Wood& wood) {
    const auto smoothStep = [](double a, double b, double t) {
        t = std::clamp((t - a) / (b - a), 0.0, 1.0);
        return t * t * (3.0 - 2.0 * t);
    };
    fillPerPixel(face.painter, area, [&](QPointF p) {
        const double x = p.x();
        const double y = p.y();
        // Long grain that bends slowly along its length and a little faster across it.
        const double bend = (fractalNoise(x * 0.006, y * 0.014, wood.seed, 4) - 0.5) * 2.0;
        const double sweep = (fractalNoise(x * 0.0025, y * 0.004, wood.seed + 5, 2) - 0.5) * 2.0;
        // Lines of constant w are the grain, running roughly horizontally and bent by noise at two
        // scales.
        const double w = y + wood.warp * bend + 3.0 * wood.warp * sweep;
        // Growth rings, their spacing changing from year to year.
        const double rings = w * wood.ringsPerUnit +
                             4.0 * fractalNoise(x * 0.006 + 11.0, w * 0.03, wood.seed + 3, 3);
        const double growth = rings - std::floor(rings);
        // The dark late wood closes each year: it darkens gradually, then ends sharply.
        const double late = smoothStep(0.5, 0.9, growth) * (1.0 - smoothStep(0.94, 1.0, growth));
        const double streak = valueNoise(x * 0.035, w * 1.6, wood.seed + 9) - 0.5;
        const double pores = valueNoise(x * 0.3, w * 5.0, wood.seed + 13) - 0.5;
        const double blotch = fractalNoise(x * 0.008, y * 0.012, wood.seed + 17, 2) - 0.5;
        const QColor c = mixColours(wood.early, wood.late, late * 0.7 + streak * 0.25);
        // Streaks, pores and blotches change brightness only, on top of the early-to-late wood
        // colour mix.
        return toPremultiplied(scaleColour(c, 1.0 + streak * 0.1 + pores * 0.08 + blotch * 0.22));
    });
}

void shadeRing(Face& face, double outer, double inner, double steepness, double strength) {
    const Finish finish{0.5, 0.6, 0.0, 1.0};
    const QColor grey(128, 128, 128);
    fillPerPixel(face.painter, ringPath(outer, inner), [&](QPointF p) {
        double nx = 0.0, ny = 0.0, nz = 1.0;
        ringNormal(p, inner, outer, steepness, nx, ny, nz);
        // A mid grey is used as a probe. Its lit brightness divided by the original, minus one, is
        // positive where the ring faces the light and negative where it faces away. Specular is 0
        // here, so only diffuse light counts.
        const double light = litColour(grey, nx, ny, nz, finish).redF() / grey.redF() - 1.0;
        const double amount = std::clamp(light * strength, -1.0, 1.0);
        const QColor tint = amount > 0.0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
        // The result is drawn as white or black with alpha proportional to the amount. Example: a
        // ratio of 1.2 and strength 2 give white at alpha 102.
        return toPremultiplied(QColor(tint.red(), tint.green(), tint.blue(),
                                      static_cast<int>(std::lround(std::abs(amount) * 255.0))));
    });
}

void rimShadow(Face& face, double radius, double blur, double opacity) {
    QPainter& p = face.painter;
    p.save();
    // Intersecting keeps the shadow inside the disc and inside any clip already set.
    p.setClipPath(discPath(radius), Qt::IntersectClip);
    const auto alpha = static_cast<int>(std::lround(opacity * 255.0));
    // A wide ring outside the rim casts its blurred shadow inwards. Shifting it down and to the
    // right makes the shadow heaviest inside the upper-left rim.
    paintShadow(p, ringPath(radius + 4.0 * blur + 10.0, radius), QColor(0, 0, 0, alpha), blur,
                QPointF(blur * 0.25, blur * 0.5));
    p.restore();
}

void glassGlare(Face& face, double radius, double strength) {
    QPainterPath glare = discPath(radius);
    QPainterPath cut;
    // The large offset circle cut away leaves a crescent along the upper part of the disc. Its
    // topmost point is at y = -0.7 × radius.
    cut.addEllipse(QPointF(radius * 0.32, radius * 0.62), radius * 1.32, radius * 1.32);
    glare = glare.subtracted(cut);
    QLinearGradient gradient(QPointF(-radius * 0.5, -radius), QPointF(0.0, -radius * 0.1));
    // Strength 1 gives opaque white at the upper left, fading to clear towards the centre.
    gradient.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(255 * strength)));
    gradient.setColorAt(1.0, QColor(255, 255, 255, 0));
    face.painter.fillPath(glare, gradient);
}

void faceShadow(Face& face, const QPainterPath& outline) {
    // A fixed shadow: alpha 120, blur 3, moved 1.4 face units down.
    paintShadow(face.painter, outline, QColor(0, 0, 0, 120), 3.0, QPointF(0.0, 1.4));
}
