// Surfaces of the faces: metals, enamel, dials, wood, carbon and glass. Radii are in face
// units (see face.h); every function fills the disc or ring it is given and nothing else.
#pragma once

#include "face.h"
#include "lighting.h"

#include <QColor>
#include <QPainterPath>

#include <cstdint>

QPainterPath discPath(double radius);
QPainterPath ringPath(double outer, double inner);
QPainterPath roundedSquarePath(double half, double cornerRadius);

struct Metal {
    QColor dark, middle, light;
    double brushing = 0.05; // strength of the fine concentric grain
    double steepness = 0.0; // 0 flat, up to 1 for a rounded (polished) profile
    std::uint32_t seed = 1;
};

// A metal ring lit as a cone: bright and dark sectors round it, with a concentric grain.
void metalRing(Face& face, double outer, double inner, const Metal& metal);

// A metal rim with coin-edge notches (a rotating bezel or a fluted case).
void knurledRing(Face& face, double outer, double inner, int notches, const Metal& metal);

// A glossy ring with a rounded profile (enamel, lacquer, polished plastic).
void domedRing(Face& face, double outer, double inner, QColor base, double steepness,
               const Finish& finish);

// A thin ring, lighter on the upper left and darker on the lower right (raised) or the
// other way round (sunk).
void edgeRing(Face& face, double radius, double width, QColor light, QColor dark);

// Dials.
void gradientDisc(Face& face, double radius, QColor centre, QColor edge);
void sunburstDisc(Face& face, double radius, QColor centre, QColor edge, double streaks,
                  std::uint32_t seed);
void guillocheDisc(Face& face, double radius, QColor base, double depth, int waves);
void carbonDisc(Face& face, double radius, QColor dark, QColor light, double cell);

struct Wood {
    QColor early, late; // light spring wood, dark summer wood
    double ringsPerUnit = 0.12;
    double warp = 9.0;
    std::uint32_t seed = 7;
};
void woodArea(Face& face, const QPainterPath& area, const Wood& wood);

// Lights a rounded edge over what is already drawn (wood, plastic): lighter on the upper
// left, darker on the lower right, by up to `strength`.
void shadeRing(Face& face, double outer, double inner, double steepness, double strength);

// The soft shadow a raised rim throws onto the dial inside `radius`.
void rimShadow(Face& face, double radius, double blur, double opacity);

// A faint reflection of a window on the glass, over the upper left of the disc.
void glassGlare(Face& face, double radius, double strength);

// The soft shadow of the whole face on the desktop, drawn first.
void faceShadow(Face& face, const QPainterPath& outline);
