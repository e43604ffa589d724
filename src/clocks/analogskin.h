#pragma once

#include "aclockinfo.h"
#include "inifile.h"

#include <QString>

#include <array>

// The analog clock skins: "askins/" in the installation folder holds a face per theme
// and size, the hand and cap images, and "aclock.ini" with a section per theme.

inline constexpr std::array<const char*, 18> kAnalogThemes{
    "Blue Steel 1", "Blue Steel 2", "Retro Green", "Retro Red",  "Fresh",   "Stylish Red",
    "Simple Blue",  "Vibrant",      "Blue Gray",   "Black Gray", "Gray",    "Gray Orange",
    "Deep Pink",    "Forest Green", "Orange",      "Violet",     "Classic", "Wooden"};

// One theme's section of aclock.ini.
struct AnalogSkin {
    QString secondImage; // image base names, without ".png"
    QString roundImage;  // empty: no centre cap
    QString hourImage;
    QString minuteImage;
    int tyCity = 0; // text tops for the 200-pixel face
    int tyDate = 0;
    QString textColor = QStringLiteral("Black");
    int txHour = 0; // pivots: the pixel of each hand image it turns about
    int tyHour = 0;
    int txMinute = 0;
    int tyMinute = 0;
    int txSecond = 0;
    int tySecond = 0;
};
// A missing file or section gives the defaults above.
AnalogSkin ReadAnalogSkin(const IniFile& ini, const QString& theme);
// The image names, text tops and text colour a clock keeps from its theme's skin.
void SetSkinFields(TAClockInfo& clock, const AnalogSkin& skin);

// The three sizes; any other width counts as Large.
struct AnalogSize {
    const char* caption;
    int width;
    int height;
    int rad;
    int textSize;
};
inline constexpr std::array<AnalogSize, 3> kAnalogSizes{{
    {"Small", 100, 100, 50, 9},
    {"Medium", 150, 150, 75, 10},
    {"Large", 200, 200, 100, 11},
}};
const AnalogSize& AnalogSizeFor(int clockWidth);

// A text top given for the 200-pixel face, for a face `clockWidth` wide.
float ScaledTextTop(int top, int clockWidth);

QString AnalogSkinFolder(const QString& programFolder); // programFolder + "askins/"
QString AnalogIniPath(const QString& programFolder);
// The clock's ThemeFile: the Large face of the theme.
QString AnalogThemeFile(const QString& programFolder, const QString& theme);
// The face for the size: "small/" or "medium/" beside the Large faces, else ThemeFile.
QString AnalogFacePath(const QString& programFolder, const QString& themeFile, int clockWidth);
// A hand or cap image by its base name.
QString AnalogImagePath(const QString& programFolder, const QString& baseName);
