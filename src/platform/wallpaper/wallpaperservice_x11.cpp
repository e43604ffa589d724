// Linux and other X11/Wayland systems: the service of the desktop we run on.
#include "wallpaperservice.h"

#include "desktopdetect.h"
#include "gsettingswallpaper.h"
#include "kdewallpaper.h"
#include "rootpixmapwallpaper.h"
#include "xfcewallpaper.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The primary screen in root window pixels, where the picture is centred.
QRect PrimaryArea() {
    // With no primary screen the area is empty, which RootPixmapWallpaper takes as the whole root
    // window.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect geometry = screen->geometry();
    // Qt gives screen geometry in device-independent pixels, and the device pixel ratio turns it
    // into root window pixels. For example, at ratio 2 a 1920×1080 screen at (1920, 0) becomes
    // 3840×2160 at (3840, 0).
    const qreal ratio = screen->devicePixelRatio();
    return {(QPointF(geometry.topLeft()) * ratio).toPoint(),
            (QSizeF(geometry.size()) * ratio).toSize()};
}

} // namespace

std::unique_ptr<WallpaperService> MakeWallpaperService() {
    // The environment is read once. It serves both the choice of service and, when no desktop
    // matches, the reason the fallback service gives.
    const DesktopEnvironment environment = ThisDesktopEnvironment();
    switch (DetectWallpaperDesktop(environment)) {
    // GNOME, Cinnamon and MATE share one class, each built by its own factory.
    case WallpaperDesktop::Gnome:
        return std::make_unique<GSettingsWallpaper>(GSettingsWallpaper::Gnome());
    case WallpaperDesktop::Cinnamon:
        return std::make_unique<GSettingsWallpaper>(GSettingsWallpaper::Cinnamon());
    case WallpaperDesktop::Mate:
        return std::make_unique<GSettingsWallpaper>(GSettingsWallpaper::Mate());
    case WallpaperDesktop::Kde:
        return std::make_unique<KdeWallpaper>();
    case WallpaperDesktop::Xfce:
        return std::make_unique<XfceWallpaper>();
    case WallpaperDesktop::X11Root:
        return std::make_unique<RootPixmapWallpaper>(PrimaryArea());
    // Every listed case but this one returns, so only None, or a value not listed, reaches the
    // fallback below.
    case WallpaperDesktop::None:
        break;
    }
    return std::make_unique<NoWallpaperService>(NoWallpaperReason(environment));
}
