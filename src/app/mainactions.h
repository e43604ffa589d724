#pragma once

#include "commandmenu.h"

#include <QList>

#include <array>

class QAction;
class QMainWindow;
class QToolButton;
class MenuRows;
class QMenu;
class QWidget;

// Every command of the main window, one action each: the menu item, the pop-up menu's
// item (tray icon, and the map's right-click menu), the tool bar button and the hot key
// of a command all trigger it and show its check. Exclusive choices (map size, time
// format, date alignment, theme) are action groups, so one check moves by itself.
struct MainActions {
    // File
    QAction* miMinimize = nullptr;
    QAction* miExit = nullptr;
    // DesktopClock
    QAction* miAddAnalogClock = nullptr;
    QAction* miAddDigitalClock = nullptr;
    QAction* miHideAnalogClocks = nullptr;
    QAction* miHideDigitalClocks = nullptr;
    // WorldMap
    QAction* miAddRemCity = nullptr;
    QAction* miShading = nullptr;
    std::array<QAction*, 9> miSize{};
    std::array<QAction*, 3> miView{};
    QAction* miDateFont = nullptr;
    QAction* miCityFont = nullptr;
    QAction* miShowDate = nullptr;
    QAction* miShowTips = nullptr;
    QAction* miDateLine = nullptr;
    QAction* mi12Hours = nullptr;
    QAction* mi24Hours = nullptr;
    // Wallpaper
    QAction* miWallpaper = nullptr;
    QAction* miWallpaperFullHeight = nullptr;
    QAction* miLetterboxMap = nullptr; // in the wallpaper and the screen saver menus
    QAction* miWallpaperShowTimes = nullptr;
    QAction* miWallpaperRemoveOnExit = nullptr;
    std::array<QAction*, 3> miDateAlign{}; // left, right, centre
    QAction* miWallpaperDateFont = nullptr;
    QAction* miWallpaperCityFont = nullptr;
    // Screensaver
    QAction* miScreenSaver = nullptr;
    QAction* miPreviewScreenSaver = nullptr;
    // Tools
    QAction* miCityManager = nullptr;
    QAction* miCityList = nullptr;
    QAction* miTimeFinder = nullptr;
    QAction* miDialCodes = nullptr;
    QAction* miReminders = nullptr;
    QAction* miConverter = nullptr;
    QAction* miCalendar = nullptr;
    std::array<QAction*, 6> miTheme{};
    QMenu* mnuSwitchMonitor = nullptr;
    std::array<QAction*, 2> miMonitor{}; // "Switch to Monitor 1" and "... 2"
    QAction* miOptions = nullptr;
    // Help
    QAction* miHelp = nullptr;
    QAction* miAbout = nullptr;

    // The tray icon's and the map's right-click menu: commands of the menus above.
    CommandMenu* PopupMenu = nullptr;
    MenuRows* menuRows = nullptr; // the window's menu bar
};

// Builds the main menu, the pop-up menu and the tool bar panel (returned through
// `toolBar`) of `window`.
MainActions CreateMainActions(QMainWindow* window, QWidget** toolBar);

// Shows the tool bar's captions under the pictures when all nine buttons fit `width`
// with them, else the pictures alone (the captions stay as the buttons' tips), so no two
// buttons overlap at the narrow map sizes.
void FitToolBar(QWidget* toolBar, int width);

// The command a tool bar button triggers.
QAction* ButtonCommand(const QToolButton* button);

// The picture of a command, from the program's resources.
class QIcon;
QIcon CommandIcon(const char* name);
