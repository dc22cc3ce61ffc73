#pragma once

#include "tools/vec3.h"

#include <cstdint>

namespace assetgen {

// The noise below uses only integer hashing, +, -, * and floor, so the pictures come out the
// same bit for bit with any optimisation level and any C library.

// Uniform in [0, 1), fixed for a lattice point and seed.
double LatticeValue(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed);

// Smoothly interpolated lattice values: continuous, in [0, 1), one feature per unit.
double ValueNoise(Vec3 p, std::uint32_t seed);

// Sum of `octaves` layers of ValueNoise, each of twice the frequency and half the weight of the
// one before, scaled back to [0, 1). Values cluster around 0.5.
double FractalNoise(Vec3 p, int octaves, std::uint32_t seed);

} // namespace assetgen
