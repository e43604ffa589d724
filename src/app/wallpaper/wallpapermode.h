#pragma once

// Wallpaper mode: the map with the city times as the desktop wallpaper, written again
// as time passes, and the user's own wallpaper given back when the mode ends.

#include "mapcrop.h"
#include "mapview.h"
#include "raster.h"
#include "wallpaperservice.h"

#include <QSize>

class WallpaperMode {
public:
    // Reads the mode, full height, remove on exit and date alignment from the settings.
    explicit WallpaperMode(WallpaperService& service);

    // The switch ("Show World Map as Wallpaper", the popup's item, the tool button):
    // SetOn stores "Desktop Wallpaper"; the caller then runs ApplyWallpaperMode().
    bool On() const { return on_; }
    void SetOn(bool on);

    // The other commands of the "&Wallpaper" menu. Each stores its setting and sets
    // WallpaperSettingsChanged; the caller then sets ClockLoop::WallpaperRequested, and
    // for the date alignment also RebuildRequested.
    bool FullHeight() const { return fullHeight_; }
    void ToggleFullHeight();
    bool RemoveOnExit() const { return removeOnExit_; }
    void ToggleRemoveOnExit();
    // The map covers the screen (what overflows is cut off) or shows whole between black
    // bars; the screen saver follows the same setting.
    MapFit Fit() const { return fit_; }
    void ToggleLetterbox();
    // 0 left, 1 right, 2 centre: the date's place on every map view, window and wallpaper.
    int DateAlignment() const { return dateAlignment_; }
    void SetDateAlignment(int alignment);
    // A wallpaper font, or the map time format, changed elsewhere (font commands, the
    // options dialog, "12 HRS"/"24 HRS").
    void NoteSettingsChanged() { WallpaperSettingsChanged = true; }

    // The wallpaper style has been prepared for the mode.
    bool WallpaperApplied = false;
    // A wallpaper option changed since the options were last loaded.
    bool WallpaperSettingsChanged = false;
    // Each load of the options (at start and whenever the options dialog opens): reads
    // the stored values again, WallpaperApplied := the mode, WallpaperSettingsChanged
    // cleared.
    void SettingsInitialised();

    // After the switch or the options dialog's Apply/OK: prepares the centred style when
    // the mode is on and something changed, or gives the desktop back when the mode went
    // off. True when the next tick must write the wallpaper.
    // A desktop that could not be given back says why in `clearError`.
    bool ApplyWallpaperMode(QString* clearError = nullptr);

    // Draws the map at the size of a primary screen of `screen` device pixels, in its own
    // proportions as Fit() fits it to the screen (never stretched), saves
    // it as WallpaperFile(), remembers the desktop's wallpaper in "OldWall" unless it is
    // already ours, and shows the file through the service. `sources.dateFont` must be
    // the wallpaper date font and `cityFont` the wallpaper city font; the date alignment
    // is the one above. False, with the reason for the user in `error`, on failure.
    [[nodiscard]] bool WriteWallpaper(const MapViewSources& sources, const MapViewOptions& options,
                                      bool showTimes, const FontWithColour& cityFont,
                                      TDateTime localNow, QSize screen, QString* error);
    // Gives the desktop the wallpaper remembered in "OldWall" (none when it is missing
    // or names our own file).
    [[nodiscard]] bool ClearWallpaper(QString* error = nullptr);
    // When the main window closes: ClearWallpaper() if the mode and remove on exit are on.
    // Returns why the desktop could not be given back, empty when it was (or needed not).
    [[nodiscard]] QString MainWindowClosing();

    // "wcwallpaper.bmp" in Tempora's folder of the user's cache ("~/.cache/tempora"),
    // which is open to the user alone.
    static QString WallpaperFolder();
    static QString WallpaperFile();
    // Whether a wallpaper's name is our own file, which is never the one to give back.
    static bool IsOwnWallpaper(const QString& wallpaper);
    WallpaperService& Service() const { return service_; }

private:
    void ReadOptions();
    void RememberUsersWallpaper();

    WallpaperService& service_;
    bool on_ = false;
    bool fullHeight_ = false;
    bool removeOnExit_ = true;
    // Whether the desktop was given our picture and has not had the user's back since: a
    // desktop that never took the map (Wayland) has nothing to give back, and saying that
    // the user's wallpaper could not be restored would only alarm.
    bool showsOurs_ = false;
    MapFit fit_ = MapFit::Cover;
    int dateAlignment_ = 0;
    Raster image_; // kept between writes: the same size is written every minute
};
