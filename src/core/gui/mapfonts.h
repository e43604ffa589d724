#pragma once

#include "fontsettings.h"

// The four fonts of the map, each with its colour.
struct MapFonts {
    FontWithColour mapDate;       // the date at the top of the window map
    FontWithColour wallpaperDate; // the date at the top of the wallpaper
    FontWithColour wallpaperCity; // city names and times on the wallpaper
    FontWithColour windowCity;    // city names and times on the window map
};

// Tahoma and Arial where the system has them, close sans-serif faces otherwise.
MapFonts DefaultMapFonts();
// The stored fonts, each falling back to its default.
MapFonts ReadMapFonts();
