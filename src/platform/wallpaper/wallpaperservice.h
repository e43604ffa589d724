#pragma once

#include <QString>

#include <memory>

// The desktop's wallpaper service: one implementation per desktop, chosen at run time on
// Linux. A wallpaper is named by the text Current() gives, which Set() takes back: an
// image file's path (or the desktop's own form of it, such as a file URI), or an empty
// text for "no wallpaper".
class WallpaperService {
public:
    virtual ~WallpaperService() = default;
    // Shows `imagePath` centred on the desktop; an empty text takes the wallpaper away.
    // False, with the reason for the user in `error`, when the desktop refused it.
    [[nodiscard]] virtual bool Set(const QString& imagePath, QString* error) = 0;
    // The desktop's wallpaper now, in the form Set() takes; empty when there is none or
    // it cannot be known.
    virtual QString Current() const = 0;
    // Current(), for giving it back later: where the desktop shows a background that
    // nothing names, a copy of it is kept and named instead.
    virtual QString KeepCurrent() { return Current(); }
    // The desktop this service talks to, for messages ("GNOME", "X11 root window").
    virtual QString Name() const = 0;
    // Makes the desktop centre the picture, neither tiled nor stretched, where that is a
    // setting apart from the picture (Windows). Elsewhere Set() centres it itself.
    virtual void UseCentredStyle() {}
};

// For a desktop that offers no way to set its wallpaper: every Set() fails and says why.
class NoWallpaperService final : public WallpaperService {
public:
    explicit NoWallpaperService(QString reason) : reason_(std::move(reason)) {}
    bool Set(const QString&, QString* error) override {
        if (error)
            *error = reason_;
        return false;
    }
    QString Current() const override { return {}; }
    QString Name() const override { return QStringLiteral("none"); }

private:
    QString reason_;
};

// The service of the desktop this program runs on (XDG_CURRENT_DESKTOP and the display
// on Linux; the system call on Windows).
std::unique_ptr<WallpaperService> MakeWallpaperService();
