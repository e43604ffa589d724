/*
 * Reads a digital theme's three text colours from the skin INI file and builds the skin paths,
 * starting from the installation folder or from a clock's ThemeFile.
 */
#include "digitalskin.h"

#include "skinfiles.h"

RgbColour ColourFromBgr(int value) {
    // The cast to unsigned keeps the shifts defined for negative values; 255 gives red 255, green
    // 0, blue 0.
    const auto bits = static_cast<unsigned>(value);
    return {int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu)};
}

DigitalSkin ReadDigitalSkin(const IniFile& ini, const QString& theme, int defaultColour) {
    DigitalSkin skin;
    skin.timeColor = ini.ReadInteger(theme, QStringLiteral("TimeColor"), defaultColour);
    skin.dateColor = ini.ReadInteger(theme, QStringLiteral("DateColor"), defaultColour);
    skin.cityColor = ini.ReadInteger(theme, QStringLiteral("CityColor"), defaultColour);
    return skin;
}

QString DigitalSkinFolder(const QString& programFolder) {
    return programFolder + QStringLiteral("dskins/");
}

QString DigitalIniPath(const QString& programFolder) {
    return DigitalSkinFolder(programFolder) + QStringLiteral("dclock.ini");
}

QString DigitalThemeFile(const QString& programFolder, const QString& theme) {
    return DigitalSkinFolder(programFolder) + theme + QStringLiteral(".bmp");
}

QString DigitalBitmapPath(const QString& themeFile, bool hideDate) {
    // Only the file name loses its spaces, while the folder is kept exactly as written.
    QString name = FileNameOf(themeFile).remove(u' ');
    // The match is case-sensitive and replaces every ".bmp" in the name, so a name ending in
    // ".BMP" keeps the full face.
    if (hideDate)
        name.replace(QLatin1String(".bmp"), QLatin1String("small.bmp"));
    return FolderOf(themeFile) + name;
}
