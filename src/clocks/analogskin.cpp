/*
 * Reads one theme's section of the skin ini, copies part of it onto a clock's settings, and builds
 * paths within the skin folder. Text tops are given for the 200-pixel face and scaled for the
 * other sizes.
 */
#include "analogskin.h"

#include "skinfiles.h"

// Any missing key gives an empty name, 0, or Black for the text colour.
AnalogSkin ReadAnalogSkin(const IniFile& ini, const QString& theme) {
    const auto text = [&](const char* key, const QString& defaultValue) {
        return ini.ReadString(theme, QLatin1String(key), defaultValue);
    };
    const auto number = [&](const char* key) {
        return ini.ReadInteger(theme, QLatin1String(key), 0);
    };
    AnalogSkin skin;
    skin.secondImage = text("SecondImage", {});
    skin.roundImage = text("RoundImage", {});
    skin.hourImage = text("HourImage", {});
    skin.minuteImage = text("MinuteImage", {});
    skin.tyCity = number("TYCity");
    skin.tyDate = number("TYDate");
    skin.textColor = text("TextColor", QStringLiteral("Black"));
    skin.txHour = number("TXHour");
    skin.tyHour = number("TYHour");
    skin.txMinute = number("TXMinute");
    skin.tyMinute = number("TYMinute");
    skin.txSecond = number("TXSecond");
    skin.tySecond = number("TYSecond");
    return skin;
}

// Matches the width exactly; any other width gives the last entry, Large.
const AnalogSize& AnalogSizeFor(int clockWidth) {
    for (const AnalogSize& size : kAnalogSizes) {
        if (size.width == clockWidth)
            return size;
    }
    return kAnalogSizes.back();
}

// The hand pivots are not copied; AnalogLookFor takes them from the skin itself.
void SetSkinFields(TAClockInfo& clock, const AnalogSkin& skin) {
    clock.SecondImage = skin.secondImage;
    clock.RoundImage = skin.roundImage;
    clock.HourImage = skin.hourImage;
    clock.MinuteImage = skin.minuteImage;
    clock.TextColor = skin.textColor;
    clock.TYCity = skin.tyCity;
    clock.TYDate = skin.tyDate;
}

float ScaledTextTop(int top, int clockWidth) {
    if (clockWidth == 200)
        return static_cast<float>(top);
    // For example, a top of 150 on the 100-pixel face gives 75.
    return static_cast<float>(top) * static_cast<float>(clockWidth) / 200.0f;
}

QString AnalogSkinFolder(const QString& programFolder) {
    // No separator is added, so programFolder must end with one.
    return programFolder + QStringLiteral("askins/");
}

QString AnalogIniPath(const QString& programFolder) {
    return AnalogSkinFolder(programFolder) + QStringLiteral("aclock.ini");
}

QString AnalogThemeFile(const QString& programFolder, const QString& theme) {
    return AnalogSkinFolder(programFolder) + theme + QStringLiteral(".png");
}

QString AnalogFacePath(const QString& programFolder, const QString& themeFile, int clockWidth) {
    const QString folder = AnalogSkinFolder(programFolder);
    if (clockWidth == 100)
        return folder + QStringLiteral("small/") + FileNameOf(themeFile);
    if (clockWidth == 150)
        return folder + QStringLiteral("medium/") + FileNameOf(themeFile);
    // Widths 100 and 150 take the theme file's name in their subfolder. Any other width is
    // resolved by ExistingSkinFile against the skin folder.
    return ExistingSkinFile(themeFile, folder);
}

QString AnalogImagePath(const QString& programFolder, const QString& baseName) {
    return AnalogSkinFolder(programFolder) + baseName + QStringLiteral(".png");
}
