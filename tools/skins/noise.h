// Deterministic noise for the textures (brushed metal, wood, sunburst): the same inputs
// always give the same values, on every run and every machine.
#pragma once

#include <cstdint>

// A value in [0, 1) for a lattice point.
double latticeValue(int x, int y, std::uint32_t seed);

// Smoothly interpolated value noise in [0, 1).
double valueNoise(double x, double y, std::uint32_t seed);

// Value noise along one axis, in [0, 1).
double lineNoise(double x, std::uint32_t seed);

// Value noise along a circle: x in [0, period) wraps round without a seam.
double periodicLineNoise(double x, int period, std::uint32_t seed);

// Sum of `octaves` layers of value noise, each twice as fine and half as strong, in [0, 1).
double fractalNoise(double x, double y, std::uint32_t seed, int octaves);
