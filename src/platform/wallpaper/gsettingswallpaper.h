#pragma once

#include "wallpaperservice.h"

#include <QStringList>

// The wallpaper of GNOME and its relatives, Cinnamon and MATE: keys of a GSettings
// schema, set with the gsettings tool.
class GSettingsWallpaper final : public WallpaperService {
public:
    struct Layout {
        QString name;
        QString schema;
        QStringList imageKeys; // the first is the one shown; the rest follow it
        bool takesUri = true;  // file URIs, or plain paths (MATE)
        QString optionsKey;
    };
    // GNOME and Budgie: the light and the dark style's picture.
    static Layout Gnome();
    static Layout Cinnamon();
    static Layout Mate();

    explicit GSettingsWallpaper(Layout layout) : layout_(std::move(layout)) {}
    bool Set(const QString& imagePath, QString* error) override;
    // GNOME's light and dark pictures, one a line when they differ, so that restoring
    // gives both back.
    QString Current() const override;
    QString Name() const override { return layout_.name; }

private:
    std::optional<QString> Read(const QString& key) const;
    bool Write(const QString& key, const QString& value, QString* error) const;
    QString ImageValue(const QString& imagePath) const;

    Layout layout_;
};
