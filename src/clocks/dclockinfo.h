#pragma once

#include "clockinfo.h"

// One digital desktop clock as the clock list and the clock file keep it. ThemeFile is
// the skin folder + theme name (spaces kept) + ".bmp"; HideDate shows the "small" bitmap
// without the date line.
struct TDClockInfo : ClockInfo {};
