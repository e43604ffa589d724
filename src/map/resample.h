#pragma once

#include "raster.h"

// Resizes src into dst's current size with a Bell filter (support 1.5), first along the
// rows into a scratch raster, then along the columns. Weights are not normalised; each
// pass rounds and clamps to 0..255. A source without pixels leaves dst alone.
void ResampleBell(const Raster& src, Raster& dst);

// The picture turned on its side (column x becomes row x), the form the resize starts
// from. A picture resized often (the shade raster, once a minute) is turned once.
void TurnRaster(const Raster& src, Raster& turned);
// ResampleBell of the picture that `turned` holds turned: the same result.
void ResampleBellTurned(const Raster& turned, Raster& dst);
