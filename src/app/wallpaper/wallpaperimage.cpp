#include "wallpaperimage.h"

#include "raster.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QScreen>

QSize WallpaperSize(QSize screen, bool fullHeight) {
    if (screen.width() <= 0 || screen.height() <= 0)
        return {};
    return fullHeight ? screen : QSize(screen.width(), screen.width() / 2);
}

QSize PrimaryScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
}

bool SaveWallpaperBitmap(const Raster& image, const QString& path, QString* error) {
    const QImage picture(image.Data(), image.Width(), image.Height(), image.Stride(),
                         QImage::Format_BGR888);
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        // Qt writes every picture without a palette as 24 bits a pixel.
        QImageWriter writer(&file, "bmp");
        ok = writer.write(picture);
        if (!ok)
            file.cancelWriting();
    }
    ok = ok && file.commit();
    if (!ok && error)
        *error = QStringLiteral("The wallpaper picture \"%1\" could not be written: %2")
                     .arg(path, file.errorString());
    return ok;
}
