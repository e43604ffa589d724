#pragma once

#include "mapfonts.h"

#include <QStringList>

// What the tray icon shows, as "Tray Icon Time" stores it; any other value is Off.
enum class TrayClock { Off = 0, LocalTime = 1, FirstBalloonCity = 2 };
TrayClock TrayClockFromSetting(int stored);

// The stored options as the main window and the screen saver bring them into effect
// (menus, checks, buttons, tray, map).
struct LoadedOptions {
    bool screenSaver = false;
    bool showDate = false;
    bool showTips = true;
    bool showUtc = false;
    int mapView = 0;
    bool shading = true;
    bool dateLine = false;
    bool balloon = false;
    TrayClock trayClock = TrayClock::Off;
    bool wallpaper = false;
    bool wallpaperFullHeight = false;
    bool showTimes = true;
    bool removeWallpaperOnExit = true;
    bool startMinimized = false;
    bool showPopup = false;
    MapFonts fonts;
};

// Every stored option but "start minimised", which the main window keeps for itself.
// Throws SettingsError when the store cannot be read at all.
LoadedOptions LoadOptions();
// The same with the designed fonts left in place: reading the stored ones asks the font
// database for its families, which a thread other than the GUI's must not.
LoadedOptions LoadOptionsButFonts();

// The cities the map shows, sorted; with `defaultsWhenNone` the default ones when the
// user has chosen none (the screen saver never shows an empty map).
QStringList LoadDisplayCityNames(bool defaultsWhenNone);
