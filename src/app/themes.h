#pragma once

#include <QString>

#include <array>

// The looks of all windows: 0 the system's own, 1 to 5 skins of our own, read from the
// "Skins" folder of the installation data.
inline constexpr std::array<const char*, 6> kThemeNames{"",        "Office2007 Blue", "Shine",
                                                        "Beijing", "Office2010 Blue", "MacOS2"};

// Applies the theme `index` to every window; any index outside 0 to 5 changes nothing
// (false). A skin file that cannot be read leaves the look as it was.
bool SetTheme(int index, const QString& skinFolder);
