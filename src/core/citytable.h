#pragma once

#include "citydata.h"

#include <vector>

// Every city of the user's city file, in file order, read once when the program starts
// (changes made in the City and Time Zone Manager reach it at the next start). The
// converter, the time finder, the reminder check and the mouse tip search it.
const std::vector<TCityItem>& CityTable();
void SetCityTable(std::vector<TCityItem> cities);

// The cities drawn on the map and listed in the tray balloon, rebuilt from the chosen
// names whenever the choice or the options are loaded.
TMapCityTable& MapCityTable();
TBalloonCityTable& BalloonCityTable();
