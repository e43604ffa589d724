#pragma once

#include "wallpaperservice.h"

// The wallpaper of KDE Plasma, through the desktop shell's scripting over D-Bus.
class KdeWallpaper final : public WallpaperService {
public:
    bool Set(const QString& imagePath, QString* error) override;
    QString Current() const override;
    QString Name() const override { return QStringLiteral("KDE Plasma"); }
};

// The Plasma script that shows `image` centred on every desktop. The path enters the
// script as a quoted literal only, so no file name can change what the script does.
QString PlasmaSetWallpaperScript(const QString& image);
// The script that prints the first desktop's picture.
QString PlasmaCurrentWallpaperScript();
