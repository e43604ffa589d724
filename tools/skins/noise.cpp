/*
 * Hashes integer lattice points into values in [0, 1) and blends the four corners of each lattice
 * cell along a smoothstep curve. The one-axis, wrapping and layered variants are all built on
 * latticeValue, so every value depends only on the coordinates and the seed.
 */
#include "noise.h"

#include <cmath>

namespace {

std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Cubic ease 3t² − 2t³: 0 at t = 0 and 1 at t = 1, with zero slope at both ends, so neighbouring
// cells meet without a crease; t = 0.5 gives 0.5.
double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double latticeValue(int x, int y, std::uint32_t seed) {
    const std::uint32_t h = mix(static_cast<std::uint32_t>(x) * 0x9e3779b1u ^
                                mix(static_cast<std::uint32_t>(y) + 0x632be5abu * seed));
    // The top 24 bits of the hash divided by 2^24 give at most 1 − 2^-24, never 1.
    return (h >> 8) / 16777216.0;
}

double valueNoise(double x, double y, std::uint32_t seed) {
    // floor rather than truncation, so negative coordinates fall in the right cell: x = −0.25
    // gives cell −1 and fraction 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = latticeValue(ix, iy, seed) +
                       (latticeValue(ix + 1, iy, seed) - latticeValue(ix, iy, seed)) * tx;
    const double bottom =
        latticeValue(ix, iy + 1, seed) +
        (latticeValue(ix + 1, iy + 1, seed) - latticeValue(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

double lineNoise(double x, std::uint32_t seed) {
    return valueNoise(x, 0.5, seed);
}

double periodicLineNoise(double x, int period, std::uint32_t seed) {
    const double fx = std::floor(x);
    const int i = static_cast<int>(fx);
    // Wraps negative cells too: with period 8, cell −1 gives a = 7 and b = 0, so the last point
    // blends into the first.
    const int a = ((i % period) + period) % period;
    const int b = (a + 1) % period;
    const double t = smooth(x - fx);
    return latticeValue(a, 0, seed) + (latticeValue(b, 0, seed) - latticeValue(a, 0, seed)) * t;
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    // Octave i uses seed + 101·i so the layers differ, and dividing by the summed weights keeps
    // the result in [0, 1) for one or more octaves.
    for (int i = 0; i < octaves; ++i) {
        sum += weight * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        total += weight;
        x *= 2.0;
        y *= 2.0;
        weight *= 0.5;
    }
    return sum / total;
}
