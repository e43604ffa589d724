#pragma once

#include "citydata.h"

// The user's city file once it exists, else the copy installed with the program.
CityLoadResult LoadCitiesForDisplay();
