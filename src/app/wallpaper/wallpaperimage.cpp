/*
 * Helpers for wallpaper size, screen pixel size and bitmap saving. A screen with a zero or
 * negative side yields an empty size. The primary screen's logical size is scaled by its pixel
 * ratio, so 1280×720 at 1.5 gives 1920×1080.
 */
#include "wallpaperimage.h"

#include "bmpfile.h"
#include "raster.h"

#include <QGuiApplication>
#include <QScreen>

QSize WallpaperSize(QSize screen) {
    if (screen.width() <= 0 || screen.height() <= 0)
        return {};
    return screen;
}

QSize PrimaryScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
}

bool SaveWallpaperBitmap(const Raster& image, const QString& path, QString* error) {
    QString reason;
    if (WriteBmp(image, path, &reason))
        return true;
    if (error)
        *error = QStringLiteral("The wallpaper picture \"%1\" could not be written: %2")
                     .arg(path, reason);
    return false;
}
