#pragma once

#include "pagebuffer.h"
#include "projection.h"
#include "sun.h"

#include <cstdint>

// The day/night mask of a shading pass: one byte per pixel, white (255) on the day
// side, gray (128, the 0x808080 of the band) in the 24-pixel twilight band, black (0)
// on the night side. It has 30 spare rows above and below the map: mask row r + 30
// belongs to map row r.
class TwilightMask {
public:
    static constexpr std::uint8_t kDay = 255;
    static constexpr std::uint8_t kBand = 128;
    static constexpr std::uint8_t kNight = 0;
    static constexpr int kMargin = 30;
    static constexpr int kPenWidth = 24;

    TwilightMask() = default;
    TwilightMask(int width, int height);
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
    const std::uint8_t* Row(int y) const { return pixels_.get() + Index(0, y); }

    void Fill(std::uint8_t value);
    // A line of the band's width with round ends, from (x0, y0) to (x1, y1).
    void DrawBandLine(int x0, int y0, int x1, int y1);
    // Fills the white area around (x, y) with black; a seed outside the mask or on a
    // pixel that is not white fills nothing.
    void FloodFillNight(int x, int y);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    // Straight from the system: no pass over it before a pass fills it.
    PageBuffer pixels_;
};

// The end of the run of equal mask bytes that starts at `from` in a row `width` long.
int RunEnd(const std::uint8_t* row, int from, int width);

// Draws the terminator for the sun on a map of geometry `map` (the mask is 60 rows
// taller) and fills the night side.
void DrawTwilightMask(TwilightMask& mask, const MapGeometry& map, const SunPosition& sun);
