#pragma once

#include "wallpaperservice.h"

#include <QRect>

// The wallpaper of any other X11 desktop: the root window's background pixmap, named in
// _XROOTPMAP_ID and ESETROOT_PMAP_ID as feh, hsetroot and Esetroot do, so that
// terminals and docks that show the desktop through themselves find it.
//
// Our pixmap lives on in the server after the program ends (its own connection is kept
// with RetainPermanent) and is freed when we or the next setter replace it. A wallpaper
// that another program set is never freed by us, so it can be given back: Current()
// names it "x11-root-pixmap:0x…", and Set() takes that back. A background that nothing
// names (xsetroot, `display -window root`) is copied by KeepCurrent(), named
// "x11-root-copy:0x…"; one copy is kept at a time, and Set() shows it unnamed, as the
// background was.
class RootPixmapWallpaper final : public WallpaperService {
public:
    // The picture is centred on `primaryArea` (root window pixels), or on the whole root
    // window when it is empty.
    explicit RootPixmapWallpaper(QRect primaryArea = {}) : primaryArea_(primaryArea) {}
    bool Set(const QString& imagePath, QString* error) override;
    QString Current() const override;
    QString KeepCurrent() override;
    QString Name() const override { return QStringLiteral("X11 root window"); }

private:
    QRect primaryArea_;
};
