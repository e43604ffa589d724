#pragma once

#include "wallpaperservice.h"

#include <QStringList>

// The wallpaper of XFCE: the backdrop properties of every monitor and workspace in
// xfconf, set with the xfconf-query tool.
class XfceWallpaper final : public WallpaperService {
public:
    bool Set(const QString& imagePath, QString* error) override;
    QString Current() const override;
    QString Name() const override { return QStringLiteral("XFCE"); }
};

// The picture properties among xfconf's backdrop properties, one per monitor and workspace.
QStringList XfceImageProperties(const QStringList& allProperties);
