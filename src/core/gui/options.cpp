/*
 * Reads the stored options into LoadedOptions, either without the map fonts or with them added
 * afterwards. It also reads the sorted list of cities to display.
 */
#include "options.h"

#include "citytable.h"
#include "settings.h"

TrayClock TrayClockFromSetting(int stored) {
    switch (stored) {
    case 1:
        return TrayClock::LocalTime;
    case 2:
        return TrayClock::FirstBalloonCity;
    default:
        // Any stored value other than 1 or 2, such as 0, 3 or -1, gives Off.
        return TrayClock::Off;
    }
}

LoadedOptions LoadOptionsButFonts() {
    LoadedOptions options;
    options.showPopup = ReadFlag(Settings::ShowPopup);
    // The screen saver option is kept as an integer rather than a flag, so any non-zero value, 2
    // as well as 1, counts as on.
    options.screenSaver = ReadSetting(Settings::SetScreenSave) != 0;
    options.showDate = ReadFlag(Settings::ShowDate);
    options.showTips = ReadFlag(Settings::ShowTips);
    options.showUtc = ReadFlag(Settings::ShowUtc);
    options.mapView = ReadSetting(Settings::MapView);
    options.shading = ReadFlag(Settings::ShowShadow);
    options.dateLine = ReadFlag(Settings::ShowDateLine);
    options.balloon = ReadFlag(Settings::ShowBalloon);
    options.trayClock = TrayClockFromSetting(ReadSetting(Settings::TrayIconTime));
    options.wallpaper = ReadFlag(Settings::DesktopWallpaper);
    options.wallpaperFullHeight = ReadFlag(Settings::DesktopFullHeight);
    options.showTimes = ReadFlag(Settings::DesktopShowTimes);
    options.removeWallpaperOnExit = ReadFlag(Settings::DesktopRemoveOnExit);
    return options;
}

LoadedOptions LoadOptions() {
    LoadedOptions options = LoadOptionsButFonts();
    options.fonts = ReadMapFonts();
    return options;
}

QStringList LoadDisplayCityNames(bool defaultsWhenNone) {
    QStringList names = ReadSetting(Settings::DisplayCities);
    if (names.isEmpty() && defaultsWhenNone)
        names = DefaultDisplayCities();
    // The default cities are sorted too, so callers get the same order either way.
    names.sort();
    return names;
}
