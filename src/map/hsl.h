#pragma once

#include <cstdint>
#include <vector>

struct Hsl {
    double hue = 0;        // 0..1
    double saturation = 0; // 0..1
    double lightness = 0;  // 0..1
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

Hsl RgbToHsl(Rgb colour);
Rgb HslToRgb(const Hsl& hsl);
// The colour with its lightness scaled by `factor`.
Rgb Dim(Rgb colour, double factor);

// Dim for pixels of a BGR raster, remembering the colours dimmed last. A twilight band
// holds tens of thousands of pixels, many of them the same colour (sea, desert, ice), and
// the band of the next pass lies mostly where the last one did; the HSL round trip costs
// far more than a look-up. The result is exactly Dim's.
class DimMemo {
public:
    explicit DimMemo(double factor) : factor_(factor) {}

    // Writes the dimmed colour of the pixel at `in` (blue, green, red) to `out`.
    void Into(std::uint8_t* out, const std::uint8_t* in) {
        const std::uint32_t key = 1u << 24 | static_cast<std::uint32_t>(in[2]) << 16 |
                                  static_cast<std::uint32_t>(in[1]) << 8 | in[0];
        Entry& entry = entries_[(key * 2654435761u) >> (32 - kBits)];
        if (entry.key != key) {
            entry.key = key;
            entry.dimmed = Dim({in[2], in[1], in[0]}, factor_);
        }
        out[0] = entry.dimmed.blue;
        out[1] = entry.dimmed.green;
        out[2] = entry.dimmed.red;
    }

private:
    static constexpr int kBits = 15;
    struct Entry {
        std::uint32_t key = 0; // colour value with bit 24 set; 0 = empty
        Rgb dimmed;
    };
    double factor_;
    std::vector<Entry> entries_ = std::vector<Entry>(std::size_t{1} << kBits);
};
