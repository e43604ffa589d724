#pragma once

// Every value of the settings key: its name, kind and default, and which program reads
// it. Callers name a value through this table only, so no name or default is repeated.

#include <QString>
#include <QStringList>

#include <array>

enum class Program { Main, ScreenSaver };
// The program that is running; each program's entry sets it first thing.
Program RunningProgram();
void SetRunningProgram(Program program);

enum class ReadBy { Main, ScreenSaver, Both };

struct IntegerSetting {
    const char* name;
    int defaultValue;
    ReadBy readBy = ReadBy::Main;
    int screenSaverDefault = defaultValue; // where the screen saver's default differs
};
struct StringSetting {
    const char* name;
    const char* defaultValue;
    ReadBy readBy = ReadBy::Main;
};
struct StringListSetting { // default: empty
    const char* name;
    ReadBy readBy = ReadBy::Main;
};
struct FontSetting { // default: the font the window was designed with
    const char* name;
    ReadBy readBy = ReadBy::Main;
};
struct WindowPosSetting { // default: the window's designed state
    const char* name;
    bool withSize;
};

namespace Settings {
inline constexpr IntegerSetting CloseToTray{"Close to tray", 0, ReadBy::Both};
inline constexpr IntegerSetting ShowPopup{"ShowPopup", 0, ReadBy::Both};
inline constexpr IntegerSetting Minimized{"Minimized", 0, ReadBy::Both};
inline constexpr IntegerSetting HotKey1{"Hot Key 1", 0}; // show or hide the main window
inline constexpr IntegerSetting HotKey2{"Hot Key 2", 0}; // calendar
inline constexpr IntegerSetting HotKey3{"Hot Key 3", 0}; // dial codes
inline constexpr IntegerSetting HotKey4{"Hot Key 4", 0}; // time finder
inline constexpr IntegerSetting HotKey5{"Hot Key 5", 0}; // all cities
inline constexpr IntegerSetting ShowBalloon{"Show Balloon", 0, ReadBy::Both};
inline constexpr StringListSetting BalloonCities{"Balloon Cities", ReadBy::Both};
inline constexpr StringListSetting DisplayCities{"Display Cities", ReadBy::Both};
inline constexpr FontSetting DateTimeFont{"Date/Time Font", ReadBy::Both};
inline constexpr FontSetting CityTimesFont{"City Times Font", ReadBy::Both};
inline constexpr FontSetting DesktopDateTimeFont{"Desktop Date/Time Font", ReadBy::Both};
inline constexpr FontSetting DesktopCityTimesFont{"Desktop City Times Font", ReadBy::Both};
inline constexpr IntegerSetting ShowDate{"Show Date", 0, ReadBy::Both};
inline constexpr IntegerSetting ShowTips{"Show Tips", 1};
inline constexpr IntegerSetting ShowUtc{"Show UTC", 0, ReadBy::Both};
inline constexpr IntegerSetting MapView{"Map View", 0,
                                        ReadBy::Both}; // 0 Europe, 1 America, 2 Australasia
inline constexpr IntegerSetting ShowShadow{"Show Shadow", 1, ReadBy::Both};
inline constexpr IntegerSetting ShowDateLine{"Show Date Line", 0, ReadBy::Both};
inline constexpr IntegerSetting DesktopWallpaper{"Desktop Wallpaper", 0, ReadBy::Both};
inline constexpr IntegerSetting DesktopFullHeight{"Desktop Full Height", 0, ReadBy::Both};
inline constexpr IntegerSetting DesktopShowTimes{"Desktop Show Times", 1, ReadBy::Both};
// How the wallpaper and the screen saver fit the 2:1 map to the screen: 0 it covers the
// screen, what overflows cut off; 1 it shows whole between black bars.
inline constexpr IntegerSetting LetterboxMap{"Letterbox Map", 0, ReadBy::Both};
inline constexpr IntegerSetting DesktopRemoveOnExit{"Desktop Remove on Exit", 1, ReadBy::Both, 0};
// 0 left, 1 right, 2 centre
inline constexpr IntegerSetting DesktopDateTimePosition{"Desktop Date/Time Position", 0,
                                                        ReadBy::Both};
inline constexpr StringSetting MapTimeFormat{"MapTimeFormat", "hh:mm AM/PM"};
// 0 = 400, 1 = 480, 2 = 600, 3 = 800, 4 = 1000, 5 = 1200, 6 = 1600, 7 = 1800, 8 = 2000 pixels
inline constexpr IntegerSetting WindowSize{"Window Size", 3};
inline constexpr WindowPosSetting WindowPosition{"Window Position", true};
inline constexpr IntegerSetting Theme{"Theme", 1};
inline constexpr IntegerSetting CurMonitor{"CurMonitor", 0};
inline constexpr IntegerSetting SetScreenSave{"SetScreenSave", 0};
inline constexpr IntegerSetting ShowMiniTrayTip{"ShowMiniTrayTip", 0};
// The time drawn into the tray icon: 0 none (the program's icon), 1 the local time, 2 the
// first balloon city's time.
inline constexpr IntegerSetting TrayIconTime{"Tray Icon Time", 0};
inline constexpr IntegerSetting ShowAClocks{"showaclocks", 1};
inline constexpr IntegerSetting ShowDClocks{"showdclocks", 1};
// 1: a desktop clock's Remove asks first; 0 once the user said "Don't ask again".
inline constexpr IntegerSetting ConfirmClockRemoval{"Confirm Clock Removal", 1};
inline constexpr StringSetting OldWall{"OldWall", ""};
inline constexpr WindowPosSetting CalendarWindowPosition{"Calendar Window Position", false};
inline constexpr WindowPosSetting DialcodesWindowPosition{"Dialcodes Window Position", false};
inline constexpr WindowPosSetting FinderWindowPosition{"Finder Window Position", false};
inline constexpr IntegerSetting SearchType{"Search Type", 0};

inline constexpr std::array kIntegers{CloseToTray,
                                      ShowPopup,
                                      Minimized,
                                      HotKey1,
                                      HotKey2,
                                      HotKey3,
                                      HotKey4,
                                      HotKey5,
                                      ShowBalloon,
                                      ShowDate,
                                      ShowTips,
                                      ShowUtc,
                                      MapView,
                                      ShowShadow,
                                      ShowDateLine,
                                      DesktopWallpaper,
                                      DesktopFullHeight,
                                      DesktopShowTimes,
                                      LetterboxMap,
                                      DesktopRemoveOnExit,
                                      DesktopDateTimePosition,
                                      WindowSize,
                                      Theme,
                                      CurMonitor,
                                      SetScreenSave,
                                      ShowMiniTrayTip,
                                      TrayIconTime,
                                      ShowAClocks,
                                      ShowDClocks,
                                      ConfirmClockRemoval,
                                      SearchType};
inline constexpr std::array kStrings{MapTimeFormat, OldWall};
inline constexpr std::array kStringLists{BalloonCities, DisplayCities};
inline constexpr std::array kFonts{DateTimeFont, CityTimesFont, DesktopDateTimeFont,
                                   DesktopCityTimesFont};
inline constexpr std::array kWindowPositions{WindowPosition, CalendarWindowPosition,
                                             DialcodesWindowPosition, FinderWindowPosition};
} // namespace Settings

// The default of an integer value for the running program.
int DefaultFor(const IntegerSetting& setting);

// Values under the settings key, through the table.
int ReadSetting(const IntegerSetting& setting);
// Booleans are 1 and 0; only 1 counts as on.
bool ReadFlag(const IntegerSetting& setting);
QString ReadSetting(const StringSetting& setting);
QStringList ReadSetting(const StringListSetting& setting);
void WriteSetting(const IntegerSetting& setting, int value);
void WriteFlag(const IntegerSetting& setting, bool on);
void WriteSetting(const StringSetting& setting, const QString& value);
void WriteSetting(const StringListSetting& setting, const QStringList& value);
