/*
 * Builds the four designed map fonts, all white and at fixed pixel sizes, and reads the stored
 * ones. Each stored font falls back on its own designed font.
 */
#include "mapfonts.h"

#include "fontblob.h"

namespace {

FontWithColour WhiteFont(const QStringList& families, int pixels) {
    QFont font;
    font.setFamily(InstalledFamily(families.first()));
    font.setFamilies(QStringList{font.family()} + families.mid(1));
    font.setPixelSize(pixels);
    return {font, Qt::white};
}

const QStringList kTahomaLike{QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Liberation Sans")};
const QStringList kArialLike{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                             QStringLiteral("DejaVu Sans")};

} // namespace

MapFonts DefaultMapFonts() {
    // The braces follow the order of MapFonts' fields: map date 17 px, wallpaper date 20 px,
    // wallpaper city 11 px in the Arial-like list, and window city 11 px.
    return {WhiteFont(kTahomaLike, 17), WhiteFont(kTahomaLike, 20), WhiteFont(kArialLike, 11),
            WhiteFont(kTahomaLike, 11)};
}

MapFonts ReadMapFonts() {
    const MapFonts defaults = DefaultMapFonts();
    return {ReadSetting(Settings::DateTimeFont, defaults.mapDate),
            ReadSetting(Settings::DesktopDateTimeFont, defaults.wallpaperDate),
            ReadSetting(Settings::DesktopCityTimesFont, defaults.wallpaperCity),
            ReadSetting(Settings::CityTimesFont, defaults.windowCity)};
}
