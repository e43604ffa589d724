/*
 * Works out which desktop's wallpaper can be set, from the session's variables and Qt's platform
 * plugin. ThisDesktopEnvironment gathers them, DetectWallpaperDesktop tries them in a fixed order
 * through DesktopNamed, and NoWallpaperReason explains a None result to the user.
 */
#include "desktopdetect.h"

#include <QGuiApplication>

#include <optional>

namespace {

// Case and surrounding spaces are ignored, and a name matches whole or by prefix, so
// "GNOME-Classic" and "plasmawayland" both match; an unknown name gives nothing, and the caller
// tries the next source.
std::optional<WallpaperDesktop> DesktopNamed(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == u"kde" || n.startsWith(u"plasma") || n == u"kde-plasma")
        return WallpaperDesktop::Kde;
    if (n.startsWith(u"xfce"))
        return WallpaperDesktop::Xfce;
    if (n == u"mate")
        return WallpaperDesktop::Mate;
    if (n == u"x-cinnamon" || n.startsWith(u"cinnamon"))
        return WallpaperDesktop::Cinnamon;
    if (n.startsWith(u"gnome") || n.startsWith(u"budgie") || n == u"unity" || n == u"pantheon" ||
        n == u"ubuntu" || n == u"pop")
        return WallpaperDesktop::Gnome;
    return std::nullopt;
}

} // namespace

DesktopEnvironment ThisDesktopEnvironment() {
    DesktopEnvironment environment;
    environment.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    environment.session = qEnvironmentVariable("DESKTOP_SESSION");
    environment.platformName = QGuiApplication::platformName();
    environment.wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return environment;
}

WallpaperDesktop DetectWallpaperDesktop(const DesktopEnvironment& environment) {
    // Skipping empty parts makes a trailing or doubled colon harmless; for "ubuntu:GNOME" the
    // first part already gives Gnome.
    for (const QString& name : environment.currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        if (const auto desktop = DesktopNamed(name))
            return *desktop;
    }
    if (const auto desktop = DesktopNamed(environment.session))
        return *desktop;
    // Only on the xcb plugin without WAYLAND_DISPLAY, since under XWayland the root window is not
    // what is on screen.
    if (environment.platformName == u"xcb" && !environment.wayland)
        return WallpaperDesktop::X11Root;
    return WallpaperDesktop::None;
}

QString NoWallpaperReason(const DesktopEnvironment& environment) {
    const QString supported = QStringLiteral(
        "Wallpaper mode works on GNOME, Budgie, Cinnamon, MATE, KDE Plasma, XFCE and any "
        "X11 desktop.");
    if (environment.wayland)
        return QStringLiteral("This Wayland desktop does not let programs set its wallpaper. ") +
               supported;
    return QStringLiteral("No desktop was found whose wallpaper could be set. ") + supported;
}
