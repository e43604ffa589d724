#include "resample.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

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
    std::vector<int> start; // per destination index: first entry in index/weight
    std::vector<int> index; // source index, already reflected into range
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
    // Adding 1.5 * 2^23 leaves the value rounded to a whole number (ties to even) in the
    // low bits of the float: no library call and no float compare, so the loop vectorises.
    constexpr float kRoundingMagic = 12582912.0f;
    constexpr int kMagicBits = 0x4B400000;
    int rounded = std::bit_cast<int>(value + kRoundingMagic) - kMagicBits;
    rounded = rounded < 0 ? 0 : rounded;
    rounded = rounded > 255 ? 255 : rounded;
    return static_cast<std::uint8_t>(rounded);
}

#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
#define TEMPORA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TEMPORA_VECTOR_CLONES
#endif

// Each output row is a weighted sum of whole input rows. The inner loop runs over
// contiguous bytes, so it vectorises; both passes are written this way.
// Output rows first .. first + count - 1 go to rows 0 .. count - 1 of `out`.
TEMPORA_VECTOR_CLONES
void CombineRowRange(const Raster& in, Raster& out, const Taps& taps, int first, int count) {
    const int bytes = out.Width() * 3;
    std::vector<float> sum(static_cast<std::size_t>(bytes));
    for (int y = 0; y < count; ++y) {
        int k = taps.start[first + y];
        const int end = taps.start[first + y + 1];
        // The first tap starts the sums (the same as adding it to zero): one pass less.
        if (k == end) {
            std::fill(sum.begin(), sum.end(), 0.0f);
        } else {
            const std::uint8_t* row = in.Row(taps.index[k]);
            const float w = taps.weight[k];
            for (int i = 0; i < bytes; ++i)
                sum[i] = w * row[i];
            ++k;
        }
        for (; k < end; ++k) {
            const std::uint8_t* row = in.Row(taps.index[k]);
            const float w = taps.weight[k];
            for (int i = 0; i < bytes; ++i)
                sum[i] += w * row[i];
        }
        std::uint8_t* target = out.Row(y);
        for (int i = 0; i < bytes; ++i)
            target[i] = ToByte(sum[i]);
    }
}

void CombineRows(const Raster& in, Raster& out, const Taps& taps) {
    CombineRowRange(in, out, taps, 0, out.Height());
}

// CombineRows and then turning the result on its side, in blocks of rows that are
// turned while they are still in the cache: the whole unturned result is never written.
void CombineRowsTurned(const Raster& in, int outRows, const Taps& taps, Raster& out) {
    constexpr int kBlock = 16;
    static thread_local Raster block;
    block.Resize(in.Width(), kBlock);
    out.Resize(outRows, in.Width());
    for (int y0 = 0; y0 < outRows; y0 += kBlock) {
        const int rows = std::min(kBlock, outRows - y0);
        CombineRowRange(in, block, taps, y0, rows);
        // Block row i becomes column y0 + i. A pixel moves as four bytes; the fourth
        // lands on the next column (written by the next block) or the row's spare byte.
        for (int x = 0; x < in.Width(); ++x) {
            std::uint8_t* to = out.Row(x) + y0 * 3;
            const std::uint8_t* from = block.Row(0) + x * 3;
            for (int i = 0; i < rows; ++i, to += 3, from += block.Stride()) {
                std::uint32_t pixel;
                std::memcpy(&pixel, from, 4);
                std::memcpy(to, &pixel, 4);
            }
        }
    }
}

// Rows become columns, in tiles that stay in the cache. Each output row is written in
// order, a pixel as four bytes whose last one the next pixel overwrites (rows have a
// spare byte for the last).
void Transpose(const Raster& in, Raster& out) {
    constexpr int kTile = 16;
    out.Resize(in.Height(), in.Width());
    for (int x0 = 0; x0 < in.Width(); x0 += kTile) {
        const int x1 = std::min(x0 + kTile, in.Width());
        for (int y0 = 0; y0 < in.Height(); y0 += kTile) {
            const int y1 = std::min(y0 + kTile, in.Height());
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* to = out.Row(x) + y0 * 3;
                const std::uint8_t* from = in.Row(y0) + x * 3;
                for (int y = y0; y < y1; ++y, to += 3, from += in.Stride()) {
                    std::uint32_t pixel;
                    std::memcpy(&pixel, from, 4);
                    std::memcpy(to, &pixel, 4);
                }
            }
        }
    }
}

} // namespace

void TurnRaster(const Raster& src, Raster& turned) {
    Transpose(src, turned);
}

void ResampleBellTurned(const Raster& turned, Raster& dst) {
    if (turned.IsEmpty() || dst.IsEmpty())
        return;
    const int srcWidth = turned.Height();
    const int srcHeight = turned.Width();
    // First along the rows, then along the columns. The row pass works on the picture
    // turned on its side, so that it too combines whole rows. The scratch rasters are
    // kept between calls: the map is redrawn at the same size.
    static thread_local Raster scratch;
    CombineRowsTurned(turned, dst.Width(), MakeTaps(srcWidth, dst.Width()), scratch);
    CombineRows(scratch, dst, MakeTaps(srcHeight, dst.Height()));
}

void ResampleBell(const Raster& src, Raster& dst) {
    if (src.IsEmpty() || dst.IsEmpty())
        return;
    static thread_local Raster turned;
    Transpose(src, turned);
    ResampleBellTurned(turned, dst);
}
