#pragma once

#include "mapfonts.h"
#include "mapview.h"
#include "options.h"
#include "shading.h"

#include <span>

// `view` with the map's part of the stored options brought in: view, shading, date line,
// date, UTC (the time format and the date alignment are kept).
MapViewOptions WithStoredOptions(MapViewOptions view, const LoadedOptions& stored);

// The view options as stored: view, shading, date line, date, UTC, time format, date
// alignment.
MapViewOptions ReadMapViewOptions();

// What a view of this program is drawn from: the renderer's last pass, the cities, the
// installed icons and the primary screen's work area (none on the offscreen platform,
// which has no real screen).
MapViewSources ViewSourcesOf(const ShadedMapRenderer& renderer, std::span<const TCities> cities,
                             const FontWithColour& dateFont);
