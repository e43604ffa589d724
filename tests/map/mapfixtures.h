#pragma once

#include "raster.h"

#include <QColor>
#include <QString>

// Writes a JPEG of one colour, with an optional stripe of another colour in column 0.
void WriteSolidJpeg(const QString& path, int width, int height, QColor colour,
                    QColor firstColumn = QColor());

// The pixel at (x, y) of a raster as a colour.
QColor PixelAt(const Raster& raster, int x, int y);

// True when two colours differ by at most `tolerance` in every channel (JPEG is lossy).
bool Near(QColor a, QColor b, int tolerance = 6);
