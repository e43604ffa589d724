#pragma once

#include "inifile.h"

#include <QString>

#include <array>

// The digital clock skins: "dskins/" in the installation folder holds a full and a
// "small" bitmap per theme, and "dclock.ini" with the text colours of each theme.

inline constexpr std::array<const char*, 10> kDigitalThemes{
    "Dark Blue", "Black",    "Dark Red", "Fire Brick", "Forest Green",
    "Gray",      "Sky Blue", "Orange",   "Deep Pink",  "Violet"};

// The colours are integers laid out 0x00BBGGRR (16777215 is white, 255 is red).
struct RgbColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};
RgbColour ColourFromBgr(int value);

struct DigitalSkin {
    int timeColor = 0;
    int dateColor = 0;
    int cityColor = 0;
};
// Missing keys give `defaultColour` (the clock window uses 0, the setup dialog 2).
DigitalSkin ReadDigitalSkin(const IniFile& ini, const QString& theme, int defaultColour);

QString DigitalSkinFolder(const QString& programFolder); // programFolder + "dskins/"
QString DigitalIniPath(const QString& programFolder);
// The clock's ThemeFile: the theme name with its spaces, + ".bmp".
QString DigitalThemeFile(const QString& programFolder, const QString& theme);
// The bitmap shown: ThemeFile's name without spaces ("Dark Blue" gives DarkBlue.bmp), and
// while the date is hidden the short face (DarkBluesmall.bmp), beside ThemeFile.
QString DigitalBitmapPath(const QString& themeFile, bool hideDate);
