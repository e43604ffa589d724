#pragma once

#include "mapcrop.h"
#include "mapview.h"

// A whole screen's view: the map in its own proportions, covering the screen (what
// overflows is cut off evenly on both sides) or letterboxed between black bars, with
// everything DrawMapView draws. Cities whose dots are cut off are not shown. `image` is
// sized by the caller to the screen.
void DrawFittedMapView(Raster& image, const MapViewSources& sources, const MapViewOptions& options,
                       bool showTimes, const FontWithColour& cityFont, TDateTime localNow,
                       MapFit fit);
