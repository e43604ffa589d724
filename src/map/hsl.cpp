/*
 * Converts colours between RGB bytes and hue, saturation and lightness fractions, and dims a
 * colour by scaling its lightness. Dim runs RgbToHsl, scales the lightness, caps the saturation,
 * then runs HslToRgb.
 */
#include "hsl.h"

#include "datetime.h"

#include <algorithm>
#include <cmath>

namespace {

// RoundHalfEven before the clamp, so 0.5 * 255 = 127.5 gives 128.
std::uint8_t Channel(double unit) {
    return static_cast<std::uint8_t>(std::clamp<long long>(RoundHalfEven(unit * 255), 0, 255));
}

// For a hue in 0..1, t is hue ± 1/3, which lies in -1/3..4/3, so one wrap brings it into 0..1.
double HueToValue(double p, double q, double t) {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    if (3 * t < 2)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

} // namespace

Hsl RgbToHsl(Rgb colour) {
    const double r = colour.red / 255.0;
    const double g = colour.green / 255.0;
    const double b = colour.blue / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (max + min) / 2;
    // Grey: hue and saturation stay 0, which HslToRgb turns back into three equal channels.
    if (max == min)
        return hsl;
    const double d = max - min;
    hsl.saturation = hsl.lightness < 0.5 ? d / (max + min) : d / (2 - max - min);
    if (max == r)
        hsl.hue = (g - b) / d;
    else if (max == g)
        hsl.hue = (b - r) / d + 2;
    else
        hsl.hue = (r - g) / d + 4;
    // The hue is counted in sixths. Magenta (255, 0, 255) gives (0 - 1) / 1 = -1, then -1/6, which
    // wraps to 5/6.
    hsl.hue /= 6;
    if (hsl.hue < 0)
        hsl.hue += 1;
    return hsl;
}

Rgb HslToRgb(const Hsl& hsl) {
    if (hsl.saturation == 0) {
        const std::uint8_t v = Channel(hsl.lightness);
        return {v, v, v};
    }
    const double l = hsl.lightness;
    const double s = hsl.saturation;
    const double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return {Channel(HueToValue(p, q, hsl.hue + 1.0 / 3)), Channel(HueToValue(p, q, hsl.hue)),
            Channel(HueToValue(p, q, hsl.hue - 1.0 / 3))};
}

Rgb Dim(Rgb colour, double factor) {
    Hsl hsl = RgbToHsl(colour);
    hsl.lightness *= factor;
    // Near white the saturation is a ratio of two tiny numbers, so scaling the lightness
    // alone turns snow and cloud into rainbow speckles. Dimming never makes a pixel more
    // colourful than it was; every other pixel dims exactly by its lightness.
    const double chroma = (std::max({colour.red, colour.green, colour.blue}) -
                           std::min({colour.red, colour.green, colour.blue})) /
                          255.0;
    // Chroma equals saturation times room, so the cap keeps the dimmed chroma at or below the
    // original's.
    const double room = 1 - std::abs(2 * hsl.lightness - 1);
    if (room > 0 && hsl.saturation * room > chroma)
        hsl.saturation = chroma / room;
    return HslToRgb(hsl);
}
