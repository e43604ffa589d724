#pragma once

#include "fontsettings.h"

#include <QString>

class QPainter;

// Text with its top-left corner at (x, y), ringed by a black outline one pixel wide (the
// shadow one pixel right and down is part of it). A shadow alone leaves white text
// unreadable on snow and cloud; the ring keeps any colour legible on any ground.
void DrawOutlinedText(QPainter& painter, int x, int y, const QString& text,
                      const FontWithColour& font);
