#pragma once

class MapScene;

// Reads the user's city file into the city table and every stored option, and brings
// them into `scene`, with the eight default cities where the user has chosen none. What
// goes wrong on the way is printed on stderr and the map goes on with what could be read.
void LoadSaverOptions(MapScene& scene);
