#include "mapshare.h"

#include <algorithm>

namespace {

// Above a JPEG's wobble on a grey, below the night image's darkest tinted sea.
constexpr int kTint = 6;

} // namespace

double MapShare(const std::uint8_t* bgrx, std::size_t bytes) {
    const std::size_t pixels = bytes / 4;
    if (pixels == 0)
        return 0;
    std::size_t tinted = 0;
    for (std::size_t i = 0; i < pixels * 4; i += 4) {
        const int lo = std::min({bgrx[i], bgrx[i + 1], bgrx[i + 2]});
        const int hi = std::max({bgrx[i], bgrx[i + 1], bgrx[i + 2]});
        tinted += hi - lo > kTint;
    }
    return static_cast<double>(tinted) / static_cast<double>(pixels);
}
