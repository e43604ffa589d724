// The eighteen analog faces, each drawn in face units (see face.h).
#pragma once

#include "face.h"

void drawBlueSteel1(Face& face);
void drawBlueSteel2(Face& face);
void drawRetroGreen(Face& face);
void drawRetroRed(Face& face);
void drawFresh(Face& face);
void drawStylishRed(Face& face);
void drawSimpleBlue(Face& face);
void drawVibrant(Face& face);
void drawBlueGray(Face& face);
void drawBlackGray(Face& face);
void drawGray(Face& face);
void drawGrayOrange(Face& face);
void drawDeepPink(Face& face);
void drawForestGreen(Face& face);
void drawOrange(Face& face);
void drawViolet(Face& face);
void drawClassic(Face& face);
void drawWooden(Face& face);

// The outer edge of the round cases: the rest of the 200-unit square is left for the
// face's soft shadow and transparent corners.
constexpr double kCaseRadius = 96.5;
