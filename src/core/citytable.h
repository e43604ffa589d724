#pragma once

#include "citydata.h"

#include <vector>

// Shorthands for the program's CityTables (citytables.h), which owns the one copy.
const std::vector<TCityItem>& CityTable();
void SetCityTable(std::vector<TCityItem> cities);

// The cities drawn on the map and listed in the tray balloon. Choose them by name through
// CityTables, so that they are rebuilt when the cities change.
TMapCityTable& MapCityTable();
TBalloonCityTable& BalloonCityTable();
