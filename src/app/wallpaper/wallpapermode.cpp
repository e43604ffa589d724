/*
 * Holds the wallpaper mode's options, read from and written back to the settings, and two public
 * flags that callers use to decide when to write. ApplyWallpaperMode either prepares the centred
 * style, asking for a write, or gives the desktop back. WriteWallpaper draws the map into a kept
 * raster and saves it in a private cache folder. It then remembers the user's wallpaper in
 * "OldWall" and hands the file to the service. showsOurs_ tracks whether there is anything to give
 * back.
 */
#include "wallpapermode.h"

#include "Utils.h"
#include "fittedmapview.h"
#include "settings.h"
#include "settingsvalues.h"
#include "wallpaperimage.h"

namespace {
// One name serves both to build the file name and to recognise our file in a stored wallpaper
// path.
const QString kFileName = QStringLiteral("wcwallpaper");
}

WallpaperMode::WallpaperMode(WallpaperService& service) : service_(service) {
    ReadOptions();
}

void WallpaperMode::ReadOptions() {
    on_ = ReadFlag(Settings::DesktopWallpaper);
    fullHeight_ = ReadFlag(Settings::DesktopFullHeight);
    removeOnExit_ = ReadFlag(Settings::DesktopRemoveOnExit);
    fit_ = MapFitFromSetting(ReadSetting(Settings::LetterboxMap));
    dateAlignment_ = ReadSetting(Settings::DesktopDateTimePosition);
}

void WallpaperMode::SetOn(bool on) {
    on_ = on;
    WriteFlag(Settings::DesktopWallpaper, on);
}

void WallpaperMode::ToggleFullHeight() {
    fullHeight_ = !fullHeight_;
    WriteFlag(Settings::DesktopFullHeight, fullHeight_);
    WallpaperSettingsChanged = true;
}

void WallpaperMode::ToggleRemoveOnExit() {
    removeOnExit_ = !removeOnExit_;
    WriteFlag(Settings::DesktopRemoveOnExit, removeOnExit_);
    WallpaperSettingsChanged = true;
}

void WallpaperMode::ToggleLetterbox() {
    // Only two fits exist here, so each call flips between Cover and Letterbox. The stored value
    // is the enum's integer.
    fit_ = fit_ == MapFit::Cover ? MapFit::Letterbox : MapFit::Cover;
    WriteSetting(Settings::LetterboxMap, static_cast<int>(fit_));
    WallpaperSettingsChanged = true;
}

void WallpaperMode::SetDateAlignment(int alignment) {
    dateAlignment_ = alignment;
    WriteSetting(Settings::DesktopDateTimePosition, alignment);
    WallpaperSettingsChanged = true;
}

void WallpaperMode::SettingsInitialised() {
    ReadOptions();
    // An already-on mode counts as prepared, so ApplyWallpaperMode will not prepare it again
    // unless an option changes afterwards.
    WallpaperApplied = on_;
    WallpaperSettingsChanged = false;
}

// The user's own wallpaper is theirs: failing to give it back must be said, or the map
// stays on the desktop as if the mode were still on.
static QString NotGivenBack(const QString& reason) {
    return QStringLiteral("Your own wallpaper could not be put back on the desktop: %1")
        .arg(reason.isEmpty() ? QStringLiteral("the desktop refused it.") : reason);
}

bool WallpaperMode::ApplyWallpaperMode(QString* clearError) {
    bool writeNext = false;
    // The two blocks need opposite values of on_, so at most one of them runs per call.
    if (on_ && (WallpaperSettingsChanged || !WallpaperApplied)) {
        service_.UseCentredStyle();
        writeNext = true;
        WallpaperApplied = true;
    }
    if (WallpaperApplied && !on_) {
        QString error;
        // A failure is reported only when the desktop had our picture. Either way,
        // WallpaperApplied is cleared.
        if (!ClearWallpaper(&error) && showsOurs_ && clearError)
            *clearError = NotGivenBack(error);
        WallpaperApplied = false;
    }
    return writeNext;
}

bool WallpaperMode::WriteWallpaper(const MapViewSources& sources, const MapViewOptions& options,
                                   bool showTimes, const FontWithColour& cityFont,
                                   TDateTime localNow, QSize screen, QString* error) {
    const QSize size = WallpaperSize(screen);
    if (size.isEmpty()) {
        if (error)
            *error = QStringLiteral("There is no screen to size the wallpaper to.");
        return false;
    }
    image_.Resize(size.width(), size.height());
    // The caller's options are copied, so the wallpaper's own date alignment never leaks back into
    // the window's view.
    MapViewOptions wallpaperOptions = options;
    wallpaperOptions.dateAlignment = dateAlignment_;
    DrawFittedMapView(image_, sources, wallpaperOptions, showTimes, cityFont, localNow, fit_);
    // The picture shows where the user is and when: it stays in a folder of the user's
    // own, never in one that other users can read or put things in.
    if (GetCacheFolder().isEmpty() || !MakePrivateFolder(WallpaperFolder())) {
        if (error)
            *error = QStringLiteral("The folder \"%1\" for the wallpaper picture could not be "
                                    "made, or is open to other users.")
                         .arg(WallpaperFolder());
        return false;
    }
    const QString file = WallpaperFile();
    if (!SaveWallpaperBitmap(image_, file, error))
        return false;
    // This runs before Set, so on the first write the service still reports the user's own
    // wallpaper.
    RememberUsersWallpaper();
    if (!service_.Set(file, error))
        return false;
    // Only a successful Set marks the desktop as ours. Any earlier failure leaves showsOurs_ as it
    // was.
    showsOurs_ = true;
    return true;
}

// From the second write on the desktop shows our own file; remembering that would
// lose the user's wallpaper for good, so "OldWall" keeps what it had.
void WallpaperMode::RememberUsersWallpaper() {
    const QString current = service_.KeepCurrent();
    if (!IsOwnWallpaper(current))
        WriteSetting(Settings::OldWall, current);
}

bool WallpaperMode::ClearWallpaper(QString* error) {
    QString previous = ReadSetting(Settings::OldWall);
    // A remembered path that names our own file is dropped, so the map is never "given back" as
    // the user's wallpaper.
    if (IsOwnWallpaper(previous))
        previous.clear();
    if (!service_.Set(previous, error))
        return false;
    showsOurs_ = false;
    return true;
}

QString WallpaperMode::MainWindowClosing() {
    QString error;
    // When the mode or remove-on-exit is off, nothing is cleared and an empty string is returned.
    if (on_ && removeOnExit_ && !ClearWallpaper(&error) && showsOurs_)
        return NotGivenBack(error);
    return {};
}

QString WallpaperMode::WallpaperFolder() {
    return GetCacheFolder() + QStringLiteral("/tempora");
}

QString WallpaperMode::WallpaperFile() {
    return WallpaperFolder() + u'/' + kFileName + QStringLiteral(".bmp");
}

bool WallpaperMode::IsOwnWallpaper(const QString& wallpaper) {
    // The match is a case-insensitive substring, so ".../tempora/WCWallpaper.bmp" counts as ours.
    return wallpaper.contains(kFileName, Qt::CaseInsensitive);
}
