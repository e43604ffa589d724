#include "shading.h"

#include "hsl.h"
#include "localtime.h"
#include "resample.h"
#include "twilight.h"

#include <QDir>

#include <cstring>
#include <future>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kLightsThreshold = 0x606060;

std::uint32_t ValueOf(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

// Resets the flag on every way out, so a failed pass never leaves the renderer busy.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

} // namespace

ShadedMapRenderer::ShadedMapRenderer(QString dayImagePath, QString nightImagePath)
    : dayPath_(std::move(dayImagePath)), nightPath_(std::move(nightImagePath)) {}

bool ShadedMapRenderer::RebuildSources() {
    // The night image decodes on another core while this one decodes the day.
    std::future<std::optional<Raster>> night;
    if (shading_)
        night = std::async(std::launch::async, [path = nightPath_, view = view_] {
            Raster image;
            return LoadMapImage(path, view, image) ? std::optional(std::move(image)) : std::nullopt;
        });
    Raster day;
    if (!LoadMapImage(dayPath_, view_, day)) {
        fatalReason_ = QDir::toNativeSeparators(dayPath_) + QStringLiteral(" could not be loaded.");
        return false;
    }
    composite_ = std::move(day);
    if (night.valid()) {
        night_ = night.get();
        if (!night_)
            shading_ = false; // no night image: the map shows the day only, silently
    }
    lastView_ = view_;
    lastShading_ = shading_;
    ++cacheBuilds_;
    return true;
}

void ShadedMapRenderer::Blend(const Raster& day, Raster& result, const TwilightMask& mask) const {
    const int width = std::min(result.Width(), night_->Width());
    const int height = std::min(result.Height(), night_->Height());
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* m = mask.Row(y + TwilightMask::kMargin);
        const std::uint8_t* night = night_->Row(y);
        const std::uint8_t* lit = day.Row(y);
        std::uint8_t* out = result.Row(y);
        for (int x = 0; x < width;) {
            // Whole runs at a time: most of a row is plain day or plain night.
            const int end = RunEnd(m, x, width);
            const auto bytes = static_cast<std::size_t>(end - x) * 3;
            if (m[x] == TwilightMask::kNight) {
                std::memcpy(out + x * 3, night + x * 3, bytes);
            } else if (m[x] == TwilightMask::kBand) {
                // Lights of the night image stay bright in the band; the rest is the
                // day side at half its lightness.
                for (int i = x; i < end; ++i) {
                    if (ValueOf(night + i * 3) > kLightsThreshold)
                        lights_.Into(out + i * 3, night + i * 3);
                    else
                        dayside_.Into(out + i * 3, lit + i * 3);
                }
            } else if (out != lit) { // a single picture is blended in place
                std::memcpy(out + x * 3, lit + x * 3, bytes);
            }
            x = end;
        }
    }
}

Raster ShadedMapRenderer::TakeShadeRaster() {
    shadeTurned_ = Raster();
    turnedDone_ = false;
    return std::exchange(shade_, Raster());
}

const Raster& ShadedMapRenderer::TurnedShade() const {
    if (!turnedDone_ && !shade_.IsEmpty()) {
        TurnRaster(shade_, shadeTurned_);
        turnedDone_ = true;
    }
    return shadeTurned_;
}

void ShadedMapRenderer::FinishSinglePicture() {
    shade_ = std::move(*composite_);
    composite_.reset();
    night_.reset();
    lastView_.reset();
    mask_ = TwilightMask();
    result_ = Raster();
    shadeTurned_ = Raster();
    turnedDone_ = false;
}

bool ShadedMapRenderer::RenderShadedMap(bool& ready, TDateTime localNow) {
    const BusyScope busy(busy_);
    const MapGeometry geometry = MapGeometry::For(kShadeWidth, kShadeHeight, view_);
    sun_ = ComputeSunPosition(localNow + UtcBias());
    if (!composite_ || lastView_ != view_ || lastShading_ != shading_) {
        if (!RebuildSources())
            return false;
    }
    if (singlePicture_) {
        if (shading_ && night_) {
            mask_.Resize(geometry.width, geometry.height + 2 * TwilightMask::kMargin);
            DrawTwilightMask(mask_, geometry, sun_);
            Blend(*composite_, *composite_, mask_);
        }
        ready = false;
        FinishSinglePicture();
        ready = true;
        return true;
    }
    // The result is built in the buffer of the pass before last and then swapped in.
    result_.Resize(composite_->Width(), composite_->Height());
    const bool blend = shading_ && night_;
    // With shading each pixel is written once from the day or the night image; only an
    // unshaded map (or a night image of another size) starts as a copy of the day.
    if (!blend || night_->Width() != composite_->Width() ||
        night_->Height() != composite_->Height())
        std::memcpy(result_.Data(), composite_->Data(),
                    static_cast<std::size_t>(composite_->Stride()) * composite_->Height());
    if (blend) {
        mask_.Resize(geometry.width, geometry.height + 2 * TwilightMask::kMargin);
        DrawTwilightMask(mask_, geometry, sun_);
        Blend(*composite_, result_, mask_);
    }
    ready = false;
    std::swap(shade_, result_);
    turnedDone_ = false;
    ready = true;
    return true;
}
