#include "tools/value_noise.h"

#include <cmath>

namespace assetgen {

namespace {

// The finaliser of MurmurHash3: every input bit reaches every output bit.
constexpr std::uint32_t Avalanche(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// Quintic fade: zero first and second derivatives at the lattice points, so no creases show
// where the shading picks up the noise.
constexpr double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

constexpr double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

double LatticeValue(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) {
    std::uint32_t h = Avalanche(seed ^ 0x9E3779B9u);
    h = Avalanche(h ^ static_cast<std::uint32_t>(x));
    h = Avalanche(h ^ static_cast<std::uint32_t>(y));
    h = Avalanche(h ^ static_cast<std::uint32_t>(z));
    return static_cast<double>(h >> 8) * (1.0 / 16777216.0);
}

double ValueNoise(Vec3 p, std::uint32_t seed) {
    const double fx = std::floor(p.X);
    const double fy = std::floor(p.Y);
    const double fz = std::floor(p.Z);
    const auto x = static_cast<std::int32_t>(fx);
    const auto y = static_cast<std::int32_t>(fy);
    const auto z = static_cast<std::int32_t>(fz);
    const double u = Fade(p.X - fx);
    const double v = Fade(p.Y - fy);
    const double w = Fade(p.Z - fz);

    const auto corner = [&](int dx, int dy, int dz) {
        return LatticeValue(x + dx, y + dy, z + dz, seed);
    };
    const double y0 = Lerp(Lerp(corner(0, 0, 0), corner(1, 0, 0), u),
                           Lerp(corner(0, 1, 0), corner(1, 1, 0), u), v);
    const double y1 = Lerp(Lerp(corner(0, 0, 1), corner(1, 0, 1), u),
                           Lerp(corner(0, 1, 1), corner(1, 1, 1), u), v);
    return Lerp(y0, y1, w);
}

double FractalNoise(Vec3 p, int octaves, std::uint32_t seed) {
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(p, seed + static_cast<std::uint32_t>(i) * 0x632BE5ABu) * weight;
        total += weight;
        // The odd offset keeps the lattices of successive octaves from lining up.
        p = p * 2.0 + Vec3{17.31, -9.77, 5.13};
        weight *= 0.5;
    }
    return sum / total;
}

} // namespace assetgen
