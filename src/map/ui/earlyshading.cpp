/*
 * Runs the first shading pass on a thread started by the constructor, and hands the finished
 * renderer to the first caller of Take when its view and shading still match. The thread writes
 * renderer_ and loaded_, and both Take and the destructor join it before reading them. Only the
 * first Take can return a renderer.
 */
#include "earlyshading.h"

#include "clock.h"
#include "folders.h"
#include "mapsettings.h"

#include <cmath>

EarlyShading::EarlyShading(const QString& dayPath, const QString& nightPath, MapView view,
                           bool shading)
    : renderer_(std::make_unique<ShadedMapRenderer>(dayPath, nightPath)) {
    renderer_->SetView(view);
    renderer_->SetShading(shading);
    // Set before the thread starts, because the thread reads it.
    shadedFor_ = Now() + kDisplayLead;
    thread_ = std::thread([this] {
        bool ready = false;
        loaded_ = renderer_->RenderShadedMap(ready, shadedFor_);
        if (loaded_)
            renderer_->TurnedShade(); // what the first view is resized from
    });
}

EarlyShading::~EarlyShading() {
    // A std::thread still joinable when destroyed ends the program, so the thread is joined here
    // if Take never ran.
    if (thread_.joinable())
        thread_.join();
}

std::optional<ShadedMapRenderer> EarlyShading::Take(MapView view, bool shading) {
    if (thread_.joinable())
        thread_.join();
    // After a first Take renderer_ is null, so every later Take gives nothing.
    if (!loaded_ || !renderer_ || renderer_->View() != view || renderer_->Shading() != shading)
        return std::nullopt;
    std::optional<ShadedMapRenderer> taken(std::move(*renderer_));
    renderer_.reset();
    return taken;
}

bool EarlyPassServes(TDateTime shadedFor, TDateTime tickNow) {
    constexpr TDateTime kServes = 10 * kOneSecond;
    // Either side of the tick counts: a pass 8 seconds off serves, one 11 seconds off does not.
    return std::abs(tickNow - shadedFor) <= kServes;
}

std::unique_ptr<EarlyShading> StartEarlyShading() {
    const MapViewOptions options = ReadMapViewOptions();
    return std::make_unique<EarlyShading>(ProgramFolder() + QStringLiteral("day.jpg"),
                                          ProgramFolder() + QStringLiteral("night.jpg"),
                                          options.view, options.shading);
}
