#pragma once

#include "options.h"

#include <QObject>

#include <array>
#include <initializer_list>

// Each option the model keeps; a change is told with the one that changed.
enum class Option {
    ScreenSaver,
    ShowDate,
    ShowTips,
    ShowUtc,
    MapView,
    Shading,
    DateLine,
    Balloon,
    TrayClock,
    Wallpaper,
    WallpaperFullHeight,
    ShowTimes,
    RemoveWallpaperOnExit,
    StartMinimized,
    ShowPopup,
    MapDateFont,
    MapCityFont,
    WallpaperDateFont,
    WallpaperCityFont,
    CloseToTray,
    WindowSize,
    BalloonCities,
    HotKeys, // any of the five rows
};

inline constexpr int kHotKeyRowCount = 5;

// Every option as stored, with those only the main program reads.
struct OptionValues : LoadedOptions {
    bool closeToTray = false;
    int windowSize = 3;
    QStringList balloonCities;                  // in the order the user chose them
    std::array<int, kHotKeyRowCount> hotKeys{}; // stored hot key codes, 0 for none
};

// The one holder of the program's options: read from the settings store, written back
// an option at a time, and told to whoever shows or acts on them. Editors (the options
// dialog) work on a copy and commit it, so a cancelled edit never reaches the program.
class OptionsModel : public QObject {
    Q_OBJECT
public:
    // Holds the designed fonts and every default until the first load.
    explicit OptionsModel(QObject* parent = nullptr);

    // Reads every option from the store, then says so with Loaded. Throws SettingsError
    // when the store cannot be read at all.
    void Load();
    const OptionValues& Values() const { return values_; }
    // Stores each option that differs from what is held and tells each with Changed, in
    // the order of `Option`. Nothing that is equal is written or told, but for the options
    // in `rewrite`: an edit the user made that ended where it began is still written, so
    // it wins over a change another program made to the store meanwhile.
    void Commit(const OptionValues& edited, std::initializer_list<Option> rewrite = {});
    // One of the four map fonts, stored and told at once (the font commands).
    void SetFont(FontWithColour MapFonts::*which, const FontWithColour& font);

signals:
    void Loaded();
    void Changed(Option which);

private:
    OptionValues values_;
};
