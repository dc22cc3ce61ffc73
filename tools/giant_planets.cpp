#include "tools/planet_samplers.h"
#include "tools/sphere_lighting.h"
#include "tools/value_noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

constexpr double JupiterRadius = 52.0;
constexpr double UranusRadius = 46.0;
constexpr double NeptuneRadius = 46.0;

// One stop of a banded atmosphere: the colour at body latitude `Lat` (sine of the latitude,
// -1 at the south pole). Colours between stops are interpolated.
struct BandStop {
    double Lat;
    Colour Tone; // display values
};

constexpr std::array<BandStop, 15> JupiterBands{{
    {-1.00, {0.55, 0.50, 0.46}}, // south polar region
    {-0.75, {0.68, 0.60, 0.52}},
    {-0.56, {0.85, 0.77, 0.65}},
    {-0.46, {0.70, 0.55, 0.42}}, // south temperate belt
    {-0.34, {0.94, 0.89, 0.78}}, // south tropical zone, home of the red spot
    {-0.20, {0.64, 0.44, 0.31}}, // south equatorial belt
    {-0.09, {0.90, 0.84, 0.72}},
    {0.02, {0.96, 0.92, 0.82}}, // equatorial zone
    {0.10, {0.88, 0.79, 0.65}},
    {0.19, {0.58, 0.40, 0.28}}, // north equatorial belt
    {0.31, {0.93, 0.87, 0.75}}, // north tropical zone
    {0.43, {0.71, 0.57, 0.45}}, // north temperate belt
    {0.56, {0.86, 0.78, 0.66}},
    {0.76, {0.67, 0.60, 0.52}},
    {1.00, {0.55, 0.50, 0.46}}, // north polar region
}};

constexpr std::array<BandStop, 7> NeptuneBands{{
    {-1.00, {0.16, 0.26, 0.62}},
    {-0.62, {0.17, 0.29, 0.72}},
    {-0.40, {0.24, 0.40, 0.86}},
    {0.00, {0.22, 0.38, 0.86}},
    {0.35, {0.20, 0.35, 0.82}},
    {0.70, {0.17, 0.29, 0.72}},
    {1.00, {0.15, 0.25, 0.62}},
}};

template <std::size_t N> Colour BandColour(const std::array<BandStop, N>& bands, double lat) {
    if (lat <= bands.front().Lat) {
        return bands.front().Tone;
    }
    for (std::size_t i = 1; i < N; ++i) {
        if (lat < bands[i].Lat) {
            const double t = (lat - bands[i - 1].Lat) / (bands[i].Lat - bands[i - 1].Lat);
            return Mix(bands[i - 1].Tone, bands[i].Tone, SmoothStep(0.0, 1.0, t));
        }
    }
    return bands.back().Tone;
}

// Noise stretched along the latitudes, the texture of clouds drawn out by fast winds.
double Streaks(Vec3 p, double stretch, int octaves, std::uint32_t seed) {
    return FractalNoise({p.X * 3.0, p.Y * stretch, p.Z * 3.0}, octaves, seed);
}

// An oval storm on the body: 0 outside, rising to 1 at its middle. `centre` is a unit body
// vector; `halfWidth` and `halfHeight` are measured along the local east and north.
double Oval(Vec3 p, Vec3 centre, double halfWidth, double halfHeight) {
    const Vec3 east = Normalised(Cross({0.0, 1.0, 0.0}, centre));
    const Vec3 north = Cross(centre, east);
    const Vec3 d = p - centre;
    const double u = Dot(d, east) / halfWidth;
    const double v = Dot(d, north) / halfHeight;
    return SmoothStep(1.0, 0.0, u * u + v * v);
}

} // namespace

Colour SampleJupiter(double x, double y, Colour background) {
    const auto n = DiscNormal(x, y, JupiterRadius);
    if (!n) {
        return background;
    }
    static const BodyFrame frame = BodyFrame::Make({0.06, -1.0, 0.05}, {0.0, 0.0, 1.0});
    const Vec3 p = frame.ToBody(*n);

    const double turbulence = Streaks(p, 18.0, 5, 5100) - 0.5;
    const double lat = p.Y + 0.05 * turbulence;
    Colour albedo = BandColour(JupiterBands, lat);
    albedo = albedo * (0.90 + 0.2 * Streaks(p, 45.0, 4, 5200));

    static const Vec3 spotCentre = Normalised({0.30, -0.36, 0.88});
    const double spot = Oval(p, spotCentre, 0.22, 0.12);
    const double collar = Oval(p, spotCentre, 0.30, 0.17) - spot;
    albedo = Mix(albedo, {0.96, 0.90, 0.80}, 0.6 * SmoothStep(0.0, 0.5, collar));
    const Colour storm =
        Mix({0.80, 0.42, 0.28}, {0.70, 0.32, 0.22}, FractalNoise(p * 14.0, 3, 5300));
    albedo = Mix(albedo, storm, SmoothStep(0.0, 0.35, spot));

    Lighting lighting;
    lighting.Wrap = 0.06;
    lighting.LimbDarkening = 0.45;
    return ToLinear(albedo) * (1.1 * Illumination(*n, lighting));
}

Colour SampleUranus(double x, double y, Colour background) {
    const auto n = DiscNormal(x, y, UranusRadius);
    if (!n) {
        return background;
    }
    // The planet lies on its side, so its pole points almost at the sun.
    static const BodyFrame frame = BodyFrame::Make({0.85, -0.2, 0.5}, {0.0, 1.0, 0.0});
    const Vec3 p = frame.ToBody(*n);
    const double polarHaze = SmoothStep(0.55, 0.95, p.Y);
    Colour albedo = Mix({0.64, 0.86, 0.89}, {0.76, 0.92, 0.93}, polarHaze);
    albedo = albedo * (0.98 + 0.04 * Streaks(p, 10.0, 3, 6100));

    Lighting lighting;
    lighting.Wrap = 0.1;
    lighting.LimbDarkening = 0.5;
    return ToLinear(albedo) * (1.1 * Illumination(*n, lighting));
}

Colour SampleNeptune(double x, double y, Colour background) {
    const auto n = DiscNormal(x, y, NeptuneRadius);
    if (!n) {
        return background;
    }
    static const BodyFrame frame = BodyFrame::Make({-0.1, -1.0, 0.25}, {0.0, 0.1, 1.0});
    const Vec3 p = frame.ToBody(*n);

    const double lat = p.Y + 0.04 * (Streaks(p, 12.0, 4, 7100) - 0.5);
    Colour albedo = BandColour(NeptuneBands, lat);

    static const Vec3 spotCentre = Normalised({-0.28, -0.34, 0.90});
    albedo = Mix(albedo, {0.06, 0.11, 0.40}, SmoothStep(0.0, 0.4, Oval(p, spotCentre, 0.19, 0.10)));

    // Bright high clouds: a companion below the dark spot and streaks along two latitudes.
    static const Vec3 companionCentre = Normalised({-0.22, -0.50, 0.84});
    double white = SmoothStep(0.0, 0.5, Oval(p, companionCentre, 0.13, 0.035));
    const double streakField = Streaks(p, 30.0, 4, 7200);
    const double lanes = SmoothStep(0.09, 0.0, std::abs(p.Y - 0.36)) +
                         SmoothStep(0.07, 0.0, std::abs(p.Y + 0.70)) +
                         0.7 * SmoothStep(0.06, 0.0, std::abs(p.Y - 0.12));
    white += lanes * SmoothStep(0.56, 0.70, streakField);
    albedo = Mix(albedo, {0.90, 0.94, 1.00}, Clamp01(white) * 0.9);

    Lighting lighting;
    lighting.Wrap = 0.08;
    lighting.LimbDarkening = 0.45;
    return ToLinear(albedo) * (1.1 * Illumination(*n, lighting));
}

} // namespace assetgen
