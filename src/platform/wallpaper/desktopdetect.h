#pragma once

#include <QString>

// The desktops whose wallpaper we know how to set.
enum class WallpaperDesktop {
    Gnome,    // GNOME, Budgie, Unity, Pantheon: org.gnome.desktop.background
    Cinnamon, // org.cinnamon.desktop.background
    Mate,     // org.mate.background
    Kde,      // Plasma's scripting over D-Bus
    Xfce,     // xfconf
    X11Root,  // any other X11 desktop: the root window's background pixmap
    None,     // nothing we can set (an unknown Wayland desktop, no display)
};

// What tells the desktops apart.
struct DesktopEnvironment {
    QString currentDesktop; // XDG_CURRENT_DESKTOP, a colon-separated list
    QString session;        // DESKTOP_SESSION, for sessions that set no XDG_CURRENT_DESKTOP
    QString platformName;   // Qt's platform plugin: "xcb" on X11
    bool wayland = false;   // WAYLAND_DISPLAY is set
};

DesktopEnvironment ThisDesktopEnvironment();
// The first desktop of XDG_CURRENT_DESKTOP that we know wins; then the session name;
// then plain X11. An X11 root window under Wayland is not what the user sees, so a
// Wayland session of an unknown desktop gets None.
WallpaperDesktop DetectWallpaperDesktop(const DesktopEnvironment& environment);
// Why wallpaper mode cannot work in `environment`, for the user.
QString NoWallpaperReason(const DesktopEnvironment& environment);
