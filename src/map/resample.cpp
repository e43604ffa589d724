#include "resample.h"

#include <algorithm>
#include <cmath>

namespace {

float BellKernel(float t) {
    t = std::fabs(t);
    if (t < 0.5f)
        return 0.75f - t * t;
    if (t < 1.5f) {
        const float u = t - 1.5f;
        return 0.5f * u * u;
    }
    return 0.0f;
}

// Which source samples, with which weights, make each destination sample along one axis.
// Computed once per axis, not per row.
struct Taps {
    std::vector<int> start;   // per destination index: first entry in index/weight
    std::vector<int> index;   // source index, already reflected into range
    std::vector<float> weight;
};

int Reflect(int j, int n) {
    if (j < 0)
        j = -j;
    if (j >= n)
        j = 2 * n - j - 1;
    return std::clamp(j, 0, n - 1);
}

Taps MakeTaps(int srcLength, int dstLength) {
    const double scale = srcLength == 1 ? static_cast<double>(dstLength) / srcLength
                                        : static_cast<double>(dstLength - 1) / (srcLength - 1);
    const bool enlarging = scale >= 1.0;
    const double halfWidth = enlarging ? 1.5 : 1.5 / scale;
    Taps taps;
    taps.start.reserve(static_cast<std::size_t>(dstLength) + 1);
    for (int i = 0; i < dstLength; ++i) {
        taps.start.push_back(static_cast<int>(taps.index.size()));
        const double centre = i / scale;
        const int first = static_cast<int>(std::floor(centre - halfWidth));
        const int last = static_cast<int>(std::ceil(centre + halfWidth));
        for (int j = first; j <= last; ++j) {
            const float w = enlarging ? BellKernel(static_cast<float>(centre - j))
                                      : BellKernel(static_cast<float>((centre - j) * scale)) *
                                            static_cast<float>(scale);
            if (w == 0.0f)
                continue;
            taps.index.push_back(Reflect(j, srcLength));
            taps.weight.push_back(w);
        }
    }
    taps.start.push_back(static_cast<int>(taps.index.size()));
    return taps;
}

std::uint8_t ToByte(float value) {
    // lrint rounds to nearest with ties to even in the default rounding mode.
    return static_cast<std::uint8_t>(std::clamp(std::lrint(value), 0L, 255L));
}

void ResizeRows(const Raster& src, Raster& scratch, const Taps& taps) {
    const int width = scratch.Width();
    for (int y = 0; y < src.Height(); ++y) {
        const std::uint8_t* in = src.Row(y);
        std::uint8_t* out = scratch.Row(y);
        for (int x = 0; x < width; ++x) {
            float b = 0, g = 0, r = 0;
            for (int k = taps.start[x]; k < taps.start[x + 1]; ++k) {
                const std::uint8_t* p = in + taps.index[k] * 3;
                const float w = taps.weight[k];
                b += w * p[0];
                g += w * p[1];
                r += w * p[2];
            }
            out[x * 3] = ToByte(b);
            out[x * 3 + 1] = ToByte(g);
            out[x * 3 + 2] = ToByte(r);
        }
    }
}

void ResizeColumns(const Raster& scratch, Raster& dst, const Taps& taps) {
    const int bytes = dst.Width() * 3;
    std::vector<float> sum(static_cast<std::size_t>(bytes));
    for (int y = 0; y < dst.Height(); ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        // Whole rows at a time: the inner loop runs over contiguous bytes.
        for (int k = taps.start[y]; k < taps.start[y + 1]; ++k) {
            const std::uint8_t* in = scratch.Row(taps.index[k]);
            const float w = taps.weight[k];
            for (int i = 0; i < bytes; ++i)
                sum[i] += w * in[i];
        }
        std::uint8_t* out = dst.Row(y);
        for (int i = 0; i < bytes; ++i)
            out[i] = ToByte(sum[i]);
    }
}

} // namespace

void ResampleBell(const Raster& src, Raster& dst) {
    if (src.IsEmpty() || dst.IsEmpty())
        return;
    Raster scratch(dst.Width(), src.Height());
    ResizeRows(src, scratch, MakeTaps(src.Width(), dst.Width()));
    ResizeColumns(scratch, dst, MakeTaps(src.Height(), dst.Height()));
}
