#pragma once

#include "mapview.h"
#include "mapfonts.h"

// The view options as stored: view, shading, date line, date, UTC, time format, date
// alignment.
MapViewOptions ReadMapViewOptions();
