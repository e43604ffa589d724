#pragma once

#include "wcsettings.h"

#include <memory>

class SaverScene;

// The first-run copy of the city file: the user's folder gets the installed one when
// it has none (a copy that fails is not reported; the map then shows no cities).
void CheckBasicFiles();

// The settings component of the main program, never shown: it reads the user's city
// file into the city table and every option, and brings them into `scene`, with the
// eight default cities where the user has chosen none. What goes wrong on the way is
// printed on stderr and the map goes on with what could be read.
std::unique_ptr<TWCSettings> LoadSaverSettings(SaverScene& scene);
