#pragma once

#include <QString>

// The user's own data (city file, reminders, clocks), ending in a separator.
QString CityDataFolder();
// The installation data (first-run copies, map images, skins), ending in a separator:
// the program's own folder when it holds the data (a build tree, Windows), else the
// installed share folder.
QString ProgramFolder();
