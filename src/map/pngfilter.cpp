#include "pngfilter.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kPixelBytes = 3;

enum FilterType : std::uint8_t { kSub = 1, kUp = 2, kPaeth = 4 };

// With SSE2 alone, the Paeth filter takes as long as deflating its result, and the
// byte swap cannot be vectorised at all: GCC adds AVX2 copies of these loops, chosen when
// the program starts, where the platform can pick one (ELF's ifunc; not on Windows).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define TEMPORA_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define TEMPORA_WIDE_VECTORS
#endif

// The loops below are written so the compiler can vectorise them: no filter's result
// depends on another result, only on the pixels.
void Sub(const std::uint8_t* row, std::size_t bytes, std::uint8_t* out) {
    for (std::size_t i = 0; i < kPixelBytes && i < bytes; ++i)
        out[i] = row[i];
    for (std::size_t i = kPixelBytes; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(row[i] - row[i - kPixelBytes]);
}

void Up(const std::uint8_t* above, const std::uint8_t* row, std::size_t bytes, std::uint8_t* out) {
    for (std::size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
}

// Narrow sums keep eight or sixteen bytes in a vector register instead of four.
std::int16_t Distance(std::int16_t a, std::int16_t b) {
    return static_cast<std::int16_t>(a > b ? a - b : b - a);
}

TEMPORA_WIDE_VECTORS void Paeth(const std::uint8_t* above, const std::uint8_t* row,
                                std::size_t bytes, std::uint8_t* out) {
    // With no pixel to the left, the prediction is always the one above.
    for (std::size_t i = 0; i < kPixelBytes && i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
    for (std::size_t i = kPixelBytes; i < bytes; ++i) {
        const std::int16_t left = row[i - kPixelBytes];
        const std::int16_t up = above[i];
        const std::int16_t corner = above[i - kPixelBytes];
        const std::int16_t toLeft = Distance(up, corner);
        const std::int16_t toUp = Distance(left, corner);
        const std::int16_t toCorner =
            Distance(static_cast<std::int16_t>(left + up), static_cast<std::int16_t>(2 * corner));
        const std::int16_t guess = toLeft <= toUp && toLeft <= toCorner ? left
                                   : toUp <= toCorner                   ? up
                                                                        : corner;
        out[i] = static_cast<std::uint8_t>(row[i] - guess);
    }
}

// The sum of the differences taken as signed bytes, summed in 32 bits a block at a time
// so the compiler keeps more of them in a vector register.
TEMPORA_WIDE_VECTORS std::uint64_t Cost(const std::uint8_t* filtered, std::size_t bytes) {
    constexpr std::size_t kBlock = std::size_t{1} << 24; // 128 * kBlock fits 32 bits
    std::uint64_t sum = 0;
    for (std::size_t start = 0; start < bytes; start += kBlock) {
        const std::size_t end = bytes - start < kBlock ? bytes : start + kBlock;
        std::uint32_t part = 0;
        for (std::size_t i = start; i < end; ++i)
            part += static_cast<std::uint32_t>(std::abs(static_cast<std::int8_t>(filtered[i])));
        sum += part;
    }
    return sum;
}

} // namespace

TEMPORA_WIDE_VECTORS void BgrToRgb(const std::uint8_t* bgr, std::size_t pixels, std::uint8_t* rgb) {
    for (std::size_t i = 0; i < pixels * kPixelBytes; i += kPixelBytes) {
        rgb[i] = bgr[i + 2];
        rgb[i + 1] = bgr[i + 1];
        rgb[i + 2] = bgr[i];
    }
}

void FilterPngRow(const std::uint8_t* above, const std::uint8_t* row, std::size_t bytes,
                  std::uint8_t* out, std::uint8_t* scratch) {
    std::uint8_t* best = out + 1;
    out[0] = kSub;
    Sub(row, bytes, best);
    std::uint64_t bestCost = Cost(best, bytes);
    const auto consider = [&](FilterType type) {
        if (type == kUp)
            Up(above, row, bytes, scratch);
        else
            Paeth(above, row, bytes, scratch);
        const std::uint64_t cost = Cost(scratch, bytes);
        if (cost < bestCost) {
            bestCost = cost;
            out[0] = type;
            std::memcpy(best, scratch, bytes);
        }
    };
    consider(kUp);
    consider(kPaeth);
}
