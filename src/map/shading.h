#pragma once

#include "hsl.h"
#include "mapimage.h"
#include "projection.h"
#include "raster.h"
#include "sun.h"
#include "twilight.h"

#include <QString>

#include <optional>

// Makes the shaded world map: the day image with the night side of the earth showing
// the night image, separated by a dimmed twilight band. Keeps the decoded source images
// between passes and decodes again only when the view or the shading option changed.
class ShadedMapRenderer {
public:
    ShadedMapRenderer(QString dayImagePath, QString nightImagePath);

    // The options as the user set them. Switching shading on again retries a night
    // image that could not be loaded.
    void SetView(MapView view) { view_ = view; }
    void SetShading(bool on) { shading_ = on; }
    MapView View() const { return view_; }
    // Shading as in effect: off when the night image could not be loaded.
    bool Shading() const { return shading_; }
    // For a program that makes one picture and ends: a pass builds the map in the day
    // image's own buffer and keeps neither the source images (a next pass decodes them
    // again) nor a turned copy of the result. Halves the memory a pass holds.
    void SetSinglePicture(bool on) { singlePicture_ = on; }

    // One pass for the machine's local time `localNow`. `ready` is false while the
    // result is moved into the shade raster. Returns false when the day image cannot be
    // loaded; FatalReason() then says why, and the program cannot go on.
    bool RenderShadedMap(bool& ready, TDateTime localNow);

    // Empty until the first pass.
    const Raster& ShadeRaster() const { return shade_; }
    // Hands the shade raster over (to draw on it); the renderer has none until its next pass.
    Raster TakeShadeRaster();
    // The shade raster turned on its side, for the views' resize: made by the first view
    // after a pass that asks for it, then shared by the views until the next pass.
    const Raster& TurnedShade() const;
    SunPosition Sun() const { return sun_; }
    bool Busy() const { return busy_; }
    QString FatalReason() const { return fatalReason_; }
    // How many times the source images were decoded (each rebuild of the cache).
    int CacheBuilds() const { return cacheBuilds_; }

private:
    bool RebuildSources();
    void FinishSinglePicture();
    // Writes the result from the day image, the night image and the mask.
    void Blend(const Raster& day, Raster& result, const TwilightMask& mask) const;

    QString dayPath_;
    QString nightPath_;
    MapView view_ = MapView::Europe;
    bool shading_ = true;
    bool singlePicture_ = false;

    Raster shade_;
    Raster result_; // the next shade raster while a pass builds it
    mutable Raster shadeTurned_;
    mutable bool turnedDone_ = false;
    TwilightMask mask_; // kept between passes, like the result buffer
    // The band's lights and its dimmed day side, kept between passes: the next band
    // covers mostly the same colours.
    mutable DimMemo lights_{0.8};
    mutable DimMemo dayside_{0.5};
    std::optional<Raster> composite_;
    std::optional<Raster> night_;
    std::optional<MapView> lastView_;
    bool lastShading_ = false;
    SunPosition sun_;
    bool busy_ = false;
    int cacheBuilds_ = 0;
    QString fatalReason_;
};
