#pragma once

#include "shading.h"

#include <memory>
#include <optional>
#include <thread>

// The start-up's head start on the map: a thread of its own decodes the map images and
// makes the first shading pass, turned copy included, while the program builds its window
// and loads its settings. The first tick takes the renderer over and, when the pass is
// still good for it (EarlyPassServes), draws from it without a pass of its own. Nothing
// but this renderer is touched on that thread, and it has ended before the renderer is
// handed over.
class EarlyShading {
public:
    // Starts at once, for the stored view and shading option.
    EarlyShading(const QString& dayPath, const QString& nightPath, MapView view, bool shading);
    ~EarlyShading();
    EarlyShading(const EarlyShading&) = delete;
    EarlyShading& operator=(const EarlyShading&) = delete;

    // Waits for the thread; then the renderer if it was made for this view and shading
    // and could load its images, else nothing (the caller shades as it always does).
    std::optional<ShadedMapRenderer> Take(MapView view, bool shading);
    // The local time the renderer's pass was made for.
    TDateTime ShadedFor() const { return shadedFor_; }

private:
    std::unique_ptr<ShadedMapRenderer> renderer_;
    TDateTime shadedFor_ = 0;
    bool loaded_ = false;
    std::thread thread_;
};

// Whether a pass made for `shadedFor` may stand for one at `tickNow`: within seconds the
// terminator and the sun move by less than a pixel of the map.
bool EarlyPassServes(TDateTime shadedFor, TDateTime tickNow);

// An EarlyShading for the stored map options and the installed images.
std::unique_ptr<EarlyShading> StartEarlyShading();
