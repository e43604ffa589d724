#pragma once

#include <cstdint>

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
