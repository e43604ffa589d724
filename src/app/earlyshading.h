#pragma once

#include "shading.h"

#include <memory>
#include <optional>
#include <thread>

// The start-up's head start on the map: a thread of its own decodes the map images (the
// slow part of the first shading pass) while the program builds its window and loads its
// settings. The first tick takes the renderer over with its images decoded and only has
// to shade. Nothing but this renderer is touched on that thread, and it has ended before
// the renderer is handed over.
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

private:
    std::unique_ptr<ShadedMapRenderer> renderer_;
    bool loaded_ = false;
    std::thread thread_;
};

// An EarlyShading for the stored map options and the installed images.
std::unique_ptr<EarlyShading> StartEarlyShading();
