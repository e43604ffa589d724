#include "twilight.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

int RunEnd(const std::uint8_t* row, int from, int width) {
    // Most runs are long.
    const std::uint8_t value = row[from];
    const std::uint64_t pattern = 0x0101010101010101ULL * value;
    int end = from + 1;
    // Thirty-two bytes a step while the run goes on, then eight to find where it ends.
    for (; end + 32 <= width; end += 32) {
        std::uint64_t words[4];
        std::memcpy(words, row + end, sizeof words);
        if (((words[0] ^ pattern) | (words[1] ^ pattern) | (words[2] ^ pattern) |
             (words[3] ^ pattern)) != 0)
            break;
    }
    for (; end + 8 <= width; end += 8) {
        std::uint64_t word;
        std::memcpy(&word, row + end, 8);
        if (word != pattern)
            break;
    }
    while (end < width && row[end] == value)
        ++end;
    return end;
}

TwilightMask::TwilightMask(int width, int height) {
    Resize(width, height);
    Fill(kDay);
}

void TwilightMask::Resize(int width, int height) {
    if (pixels_ && width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    pixels_.reset();
    pixels_ =
        AllocatePageBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void TwilightMask::Fill(std::uint8_t value) {
    std::fill_n(pixels_.get(), static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                value);
}

void TwilightMask::DrawBandLine(int x0, int y0, int x1, int y1) {
    // Every pixel whose centre lies closer than half the pen width to the segment:
    // 24 pixels across, with round ends that close the joins between segments.
    constexpr double kRadius = kPenWidth / 2.0;
    const int left = std::max(0, std::min(x0, x1) - kPenWidth / 2 - 1);
    const int right = std::min(width_ - 1, std::max(x0, x1) + kPenWidth / 2 + 1);
    const int top = std::max(0, std::min(y0, y1) - kPenWidth / 2 - 1);
    const int bottom = std::min(height_ - 1, std::max(y0, y1) + kPenWidth / 2 + 1);
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double lengthSquared = dx * dx + dy * dy;
    const auto inside = [&](int x, double py) {
        const double px = x + 0.5 - x0;
        double t = lengthSquared > 0 ? (px * dx + py * dy) / lengthSquared : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = px - t * dx;
        const double ey = py - t * dy;
        return ex * ex + ey * ey < kRadius * kRadius;
    };
    for (int y = top; y <= bottom; ++y) {
        // The distance to the segment along a row falls to its least and rises again, so
        // the row's pixels inside form one run around the point of the segment nearest
        // in height: found from there by halving towards each side.
        const double py = y + 0.5 - y0;
        const double t = dy != 0 ? std::clamp(py / dy, 0.0, 1.0) : 0.0;
        int centre = std::clamp(static_cast<int>(std::floor(x0 + t * dx - 0.5)), left, right);
        if (!inside(centre, py)) {
            if (centre == right || !inside(centre + 1, py))
                continue;
            ++centre;
        }
        int first = left;
        for (int last = centre; first < last;) {
            const int mid = first + (last - first) / 2;
            if (inside(mid, py))
                last = mid;
            else
                first = mid + 1;
        }
        int end = right;
        for (int start = centre; start < end;) {
            const int mid = start + (end - start + 1) / 2;
            if (inside(mid, py))
                start = mid;
            else
                end = mid - 1;
        }
        std::fill(pixels_.get() + Index(first, y), pixels_.get() + Index(end, y) + 1, kBand);
    }
}

void TwilightMask::FloodFillNight(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || At(x, y) != kDay)
        return;
    // Span fill: fill a whole run of a row, then look for white runs above and below it.
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        std::uint8_t* row = pixels_.get() + Index(0, sy);
        if (row[sx] != kDay)
            continue;
        int from = sx;
        while (from > 0 && row[from - 1] == kDay)
            --from;
        const int to = RunEnd(row, sx, width_) - 1;
        std::fill(row + from, row + to + 1, kNight);
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height_)
                continue;
            // One seed for each white run of the neighbouring row.
            const std::uint8_t* next = pixels_.get() + Index(0, ny);
            for (int nx = from; nx <= to; nx = RunEnd(next, nx, to + 1)) {
                if (next[nx] == kDay)
                    seeds.emplace_back(nx, ny);
            }
        }
    }
}

namespace {

// Well beyond the sunset altitude: a seed there is night whatever the drawing's rounding.
constexpr double kSeedAltitudeDeg = kSunsetAltitudeDeg - 1.0;

bool IsDeepNight(const MapGeometry& map, const SunPosition& sun, int x, int maskY) {
    const double latDeg = (map.halfH - (maskY - TwilightMask::kMargin)) / map.scaleY;
    const double lonWestDeg = (map.halfW - x) / map.scaleX + map.offsetDeg;
    return SunAltitudeDeg(sun, latDeg, lonWestDeg) < kSeedAltitudeDeg;
}

// The night side is one cap of the globe, but the map's edges can cut it in two and the
// band can cut it off from the margin rows: fill the white area around the point under
// the sun's opposite, then every white area that meets a side edge in deep night.
void FillNightSide(TwilightMask& mask, const MapGeometry& map, const SunPosition& sun) {
    const double antisolarLonDeg = RadToDeg(sun.longitudeRad) + 180;
    int x = map.LonToX(antisolarLonDeg > 180 ? antisolarLonDeg - 360 : antisolarLonDeg);
    x = std::clamp(x, 0, map.width - 1);
    const int y = map.LatToY(-RadToDeg(sun.declinationRad)) + TwilightMask::kMargin;
    mask.FloodFillNight(x, std::clamp(y, 0, mask.Height() - 1));
    for (const int edge : {0, map.width - 1}) {
        for (int row = TwilightMask::kMargin; row < TwilightMask::kMargin + map.height; ++row) {
            if (mask.At(edge, row) == TwilightMask::kDay && IsDeepNight(map, sun, edge, row))
                mask.FloodFillNight(edge, row);
        }
    }
}

} // namespace

void DrawTwilightMask(TwilightMask& mask, const MapGeometry& map, const SunPosition& sun) {
    constexpr double kStep = 0.04;
    constexpr double kTwoPi = 2 * std::numbers::pi;
    const int lastColumn = map.width - 1;
    mask.Fill(TwilightMask::kDay);
    // The terminator: every point where the sun's centre stands at the sunset altitude,
    // a little over a quarter circle away from the sub-solar point.
    const double distance = std::numbers::pi / 2 - DegToRad(kSunsetAltitudeDeg);
    const auto pointAt = [&](double azimuth) {
        const LatLonRad p =
            GreatCirclePoint(distance, azimuth, sun.longitudeRad, sun.declinationRad);
        return std::pair{map.LonToX(RadToDeg(p.lon)),
                         map.LatToY(RadToDeg(p.lat)) + TwilightMask::kMargin};
    };
    auto [curX, curY] = pointAt(0);
    int previousX = curX;
    double azimuth = 0;
    for (bool closing = false; !closing;) {
        azimuth += kStep;
        if (azimuth >= kTwoPi) {
            azimuth = 0;
            closing = true;
        }
        const auto [x, y] = pointAt(azimuth);
        if (x - previousX > map.halfW) { // wrapped round the left edge
            mask.DrawBandLine(curX, curY, 0, y);
            curX = lastColumn;
            curY = y;
        } else if (previousX - x > map.halfW) { // wrapped round the right edge
            mask.DrawBandLine(curX, curY, lastColumn, y);
            curX = 0;
            curY = y;
        }
        mask.DrawBandLine(curX, curY, x, y);
        curX = x;
        curY = y;
        previousX = x;
    }
    FillNightSide(mask, map, sun);
}
