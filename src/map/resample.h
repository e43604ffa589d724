#pragma once

#include "raster.h"

// Resizes src into dst's current size with a Bell filter (support 1.5), first along the
// rows into a scratch raster, then along the columns. Weights are not normalised; each
// pass rounds and clamps to 0..255. A source without pixels leaves dst alone.
void ResampleBell(const Raster& src, Raster& dst);
