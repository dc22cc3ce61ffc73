#include "tools/planet_samplers.h"
#include "tools/sphere_lighting.h"
#include "tools/value_noise.h"

#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

// Pixel radii: the inner planets drawn a little smaller than the giants, all well inside the
// 115-pixel window of the tile.
constexpr double MercuryRadius = 44.0;
constexpr double VenusRadius = 48.0;
constexpr double EarthRadius = 49.0;
constexpr double MarsRadius = 46.0;

// Height of a field of bowl-shaped craters with raised rims around the body point p. Crater
// centres sit one to a lattice cell at `cellsPerUnit` cells per body radius; roughly half the
// cells hold one.
double CraterHeight(Vec3 p, double cellsPerUnit, std::uint32_t seed) {
    const Vec3 q = p * cellsPerUnit;
    const auto cx = static_cast<std::int32_t>(std::floor(q.X));
    const auto cy = static_cast<std::int32_t>(std::floor(q.Y));
    const auto cz = static_cast<std::int32_t>(std::floor(q.Z));
    double height = 0.0;
    for (std::int32_t dz = -1; dz <= 1; ++dz) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            for (std::int32_t dx = -1; dx <= 1; ++dx) {
                const std::int32_t x = cx + dx;
                const std::int32_t y = cy + dy;
                const std::int32_t z = cz + dz;
                if (LatticeValue(x, y, z, seed) > 0.55) {
                    continue;
                }
                const Vec3 centre{x + LatticeValue(x, y, z, seed + 1),
                                  y + LatticeValue(x, y, z, seed + 2),
                                  z + LatticeValue(x, y, z, seed + 3)};
                const double radius = 0.2 + 0.35 * LatticeValue(x, y, z, seed + 4);
                const Vec3 d = q - centre;
                const double t2 = Dot(d, d) / (radius * radius);
                if (t2 >= 1.96) { // beyond the outer foot of the rim
                    continue;
                }
                const double t = std::sqrt(t2);
                const double bowl = t < 1.0 ? -(1.0 - t2) : 0.0;
                const double ridge = 1.0 - (t - 1.0) * (t - 1.0) / 0.16;
                const double rim = ridge > 0.0 ? 0.35 * ridge * ridge : 0.0;
                height += radius * (bowl + rim);
            }
        }
    }
    return height;
}

double MercuryRelief(Vec3 p) {
    return CraterHeight(p, 2.5, 1100) + 0.5 * CraterHeight(p, 6.0, 1200) +
           0.25 * CraterHeight(p, 13.0, 1300);
}

// Tilts the normal of the unit sphere at p by the slope of `relief`, so craters catch the
// light on one wall and fall into shade on the other.
template <typename Relief> Vec3 BumpedNormal(Vec3 p, Relief relief, double strength) {
    constexpr double Step = 0.004;
    const Vec3 t1 = Normalised(Cross(p, {0.36, 0.48, 0.8}));
    const Vec3 t2 = Cross(p, t1);
    const double h = relief(p);
    const double slope1 = (relief(Normalised(p + t1 * Step)) - h) / Step;
    const double slope2 = (relief(Normalised(p + t2 * Step)) - h) / Step;
    return Normalised(p - (t1 * slope1 + t2 * slope2) * strength);
}

// x^64 by squaring: a narrow highlight without pow.
constexpr double Power64(double v) {
    for (int i = 0; i < 6; ++i) {
        v *= v;
    }
    return v;
}

} // namespace

Colour SampleMercury(double x, double y, Colour background) {
    const auto n = DiscNormal(x, y, MercuryRadius);
    if (!n) {
        return background;
    }
    static const BodyFrame frame = BodyFrame::Make({0.1, -1.0, 0.2}, {0.3, 0.1, 1.0});
    const Vec3 p = frame.ToBody(*n);
    const double relief = MercuryRelief(p);
    const Vec3 bumped = frame.ToPicture(BumpedNormal(p, MercuryRelief, 0.09));

    const double mottle = FractalNoise(p * 3.0, 5, 1400);
    const double grey = 0.50 + 0.30 * (mottle - 0.5) + 0.35 * relief;
    const Colour albedo = Mix({0.52, 0.50, 0.48}, {0.60, 0.58, 0.55}, mottle) * (grey / 0.5);

    Lighting lighting;
    // Lit more from the side than the others, so a good part of the left half is night.
    lighting.Sun = Normalised({0.85, -0.22, 0.48});
    lighting.LimbDarkening = 0.15; // airless: the rim stays nearly as bright as the centre
    lighting.Ambient = 0.004;
    const double light =
        Illumination(bumped, lighting) * SmoothStep(-0.05, 0.1, Dot(*n, lighting.Sun));
    return ToLinear(albedo) * (1.15 * light);
}

Colour SampleVenus(double x, double y, Colour background) {
    const auto n = DiscNormal(x, y, VenusRadius);
    if (!n) {
        return background;
    }
    static const BodyFrame frame = BodyFrame::Make({-0.15, -1.0, 0.1}, {0.0, 0.0, 1.0});
    const Vec3 p = frame.ToBody(*n);
    // The cloud deck streams along the latitudes and bends into broad chevrons.
    const double warp = FractalNoise(p * 2.2, 4, 2100) - 0.5;
    const double lat = p.Y + 0.35 * warp + 0.12 * std::abs(p.X);
    const double bands = FractalNoise({p.X * 1.6, lat * 7.0, p.Z * 1.6}, 5, 2200);
    const double haze = FractalNoise(p * 5.0, 3, 2300);
    Colour albedo = Mix({0.70, 0.54, 0.32}, {0.96, 0.87, 0.64}, SmoothStep(0.3, 0.72, bands));
    albedo = Mix(albedo, {0.93, 0.88, 0.74}, 0.25 * haze);

    Lighting lighting;
    lighting.Wrap = 0.12;
    lighting.LimbDarkening = 0.45;
    return ToLinear(albedo) * (1.05 * Illumination(*n, lighting));
}

Colour SampleEarth(double x, double y, Colour background) {
    const auto n = DiscNormal(x, y, EarthRadius);
    if (!n) {
        return background;
    }
    static const BodyFrame frame = BodyFrame::Make({0.3, -1.0, 0.25}, {-0.2, 0.05, 1.0});
    const Vec3 p = frame.ToBody(*n);

    const double land = FractalNoise(p * 1.6, 7, 3100);
    const double coast = SmoothStep(0.545, 0.56, land);
    const Colour ocean = Mix({0.02, 0.08, 0.30}, {0.05, 0.24, 0.48}, SmoothStep(0.47, 0.55, land));
    const double dryness =
        FractalNoise(p * 3.5, 4, 3200) + 0.35 * (1.0 - std::abs(std::abs(p.Y) - 0.35) * 4.0);
    const Colour ground =
        Mix({0.15, 0.30, 0.10}, {0.68, 0.56, 0.36}, SmoothStep(0.55, 0.8, dryness));
    const double ice =
        SmoothStep(0.80, 0.86, std::abs(p.Y) + 0.06 * (FractalNoise(p * 5.0, 3, 3300) - 0.5));
    Colour surface = Mix(Mix(ocean, ground, coast), {0.92, 0.94, 0.96}, ice);

    const Vec3 swirl{FractalNoise(p * 2.0, 3, 3400), FractalNoise(p * 2.0, 3, 3500),
                     FractalNoise(p * 2.0, 3, 3600)};
    const double cloudField = FractalNoise(p * 2.6 + swirl * 1.6, 6, 3700);
    const double cloud = 0.95 * SmoothStep(0.50, 0.70, cloudField);
    surface = Mix(surface, {0.96, 0.97, 0.98}, cloud);

    Lighting lighting;
    lighting.LimbDarkening = 0.2;
    const double light = Illumination(*n, lighting);
    Colour colour = ToLinear(surface) * (1.1 * light);

    // Sun glint on open water.
    const Vec3 halfway = Normalised(lighting.Sun + Vec3{0.0, 0.0, 1.0});
    const double glint = Power64(Clamp01(Dot(*n, halfway)));
    colour = colour + Colour{0.55, 0.50, 0.42} * (glint * (1.0 - coast) * (1.0 - cloud) * 0.3);

    // The air thickens toward the rim and scatters blue on the sunlit side.
    const double rim = (1.0 - n->Z) * (1.0 - n->Z);
    const double day = Clamp01(Dot(*n, lighting.Sun) + 0.25);
    return colour + Colour{0.10, 0.22, 0.60} * (rim * day * 0.9);
}

Colour SampleMars(double x, double y, Colour background) {
    const auto n = DiscNormal(x, y, MarsRadius);
    if (!n) {
        return background;
    }
    static const BodyFrame frame = BodyFrame::Make({0.08, -1.0, 0.38}, {0.1, 0.3, 1.0});
    const Vec3 p = frame.ToBody(*n);

    const Colour dust = Mix({0.78, 0.38, 0.18}, {0.90, 0.56, 0.32}, FractalNoise(p * 3.0, 5, 4100));
    // Dark lowlands gather in a broad belt south of the equator.
    const double belt = 1.0 - std::abs(p.Y + 0.15) * 2.2;
    const double dark = FractalNoise(p * 1.9, 6, 4200) + 0.12 * belt;
    Colour albedo = Mix(dust, {0.36, 0.18, 0.10}, 0.85 * SmoothStep(0.56, 0.64, dark));
    const double cap = SmoothStep(0.89, 0.92, p.Y + 0.05 * (FractalNoise(p * 6.0, 3, 4300) - 0.5));
    albedo = Mix(albedo, {0.97, 0.96, 0.94}, cap);

    const Vec3 bumped = frame.ToPicture(BumpedNormal(
        p, [](Vec3 q) { return CraterHeight(q, 5.0, 4400); }, 0.012));
    Lighting lighting;
    lighting.LimbDarkening = 0.25;
    const double light =
        Illumination(bumped, lighting) * SmoothStep(-0.05, 0.1, Dot(*n, lighting.Sun));
    return ToLinear(albedo) * (1.1 * light);
}

} // namespace assetgen
