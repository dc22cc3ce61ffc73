#include "tools/planet_samplers.h"
#include "tools/sphere_lighting.h"
#include "tools/value_noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

// The rings reach 2.2 globe radii, and their far end must stay inside the tile.
constexpr double GlobeRadius = 25.0;

// One ring or gap, from `Inner` to `Outer` in globe radii.
struct RingZone {
    double Inner;
    double Outer;
    double Opacity;
    double Brightness;
};

constexpr std::array<RingZone, 6> RingZones{{
    {1.24, 1.52, 0.22, 0.55}, // faint inner ring
    {1.52, 1.94, 0.92, 1.00}, // broad bright ring
    {1.94, 2.02, 0.08, 0.45}, // the wide dark gap
    {2.02, 2.13, 0.70, 0.86}, // outer ring
    {2.13, 2.15, 0.15, 0.50}, // narrow gap
    {2.15, 2.20, 0.62, 0.82},
}};

constexpr Colour RingTone{0.86, 0.78, 0.62};

// The pole leans back and to the left: the rings open toward the viewer and their near half,
// the lower one, crosses in front of the globe.
const Vec3 Pole = Normalised({-0.22, -0.90, 0.40});

struct RingHit {
    double Opacity = 0.0;
    Colour Tone;
};

RingHit RingAt(double radius) {
    for (const RingZone& zone : RingZones) {
        if (radius >= zone.Inner && radius < zone.Outer) {
            // Fine ringlets: a one-dimensional noise across the radius.
            const double ringlets = ValueNoise({radius * 60.0, 0.5, 0.5}, 8100);
            const double opacity = Clamp01(zone.Opacity * (0.8 + 0.4 * ringlets));
            return {opacity, RingTone * (zone.Brightness * (0.9 + 0.2 * ringlets))};
        }
    }
    return {};
}

// True when the globe stands between the ring point and the sun.
bool InGlobeShadow(Vec3 point, Vec3 sun) {
    const double along = Dot(point, sun);
    if (along > 0.0) {
        return false;
    }
    const Vec3 closest = point - sun * along;
    return Dot(closest, closest) < GlobeRadius * GlobeRadius;
}

// Share of sunlight that passes the rings on its way to the globe point.
double RingTransmission(Vec3 point, Vec3 sun) {
    const double towardPlane = Dot(sun, Pole);
    const double t = -Dot(point, Pole) / towardPlane;
    if (t <= 0.0) {
        return 1.0;
    }
    const Vec3 crossing = point + sun * t;
    return 1.0 - 0.85 * RingAt(std::sqrt(Dot(crossing, crossing)) / GlobeRadius).Opacity;
}

Colour GlobeColour(Vec3 n, const Lighting& lighting) {
    static const BodyFrame frame = BodyFrame::Make(Pole, {0.0, 0.0, 1.0});
    const Vec3 p = frame.ToBody(n);
    const double lat =
        p.Y + 0.03 * (FractalNoise({p.X * 3.0, p.Y * 16.0, p.Z * 3.0}, 4, 8200) - 0.5);
    const double belts = SmoothStep(0.12, 0.0, std::abs(std::abs(lat) - 0.32)) +
                         0.6 * SmoothStep(0.08, 0.0, std::abs(std::abs(lat) - 0.55));
    Colour albedo = Mix({0.93, 0.85, 0.62}, {0.80, 0.66, 0.45}, Clamp01(belts) * 0.7);
    albedo = Mix(albedo, {0.72, 0.70, 0.60}, SmoothStep(0.7, 0.95, std::abs(lat)));
    const double transmission = RingTransmission(n * GlobeRadius, lighting.Sun);
    return ToLinear(albedo) * (1.1 * Illumination(n, lighting) * transmission);
}

} // namespace

Colour SampleSaturn(double x, double y, Colour background) {
    Lighting lighting;
    lighting.Wrap = 0.05;
    lighting.LimbDarkening = 0.4;

    const auto n = DiscNormal(x, y, GlobeRadius);
    const double globeDepth = n ? n->Z * GlobeRadius : 0.0;

    // Where the line of sight through (x, y) meets the ring plane.
    const double ringDepth = -(Pole.X * x + Pole.Y * y) / Pole.Z;
    const Vec3 ringPoint{x, y, ringDepth};
    RingHit ring = RingAt(std::sqrt(Dot(ringPoint, ringPoint)) / GlobeRadius);

    Colour behind = background;
    if (n) {
        if (ringDepth < globeDepth) {
            ring.Opacity = 0.0; // that part of the ring lies behind the globe
        }
        behind = GlobeColour(*n, lighting);
    }
    if (ring.Opacity == 0.0) {
        return behind;
    }
    // The rings are lit from above their plane at a low angle; the globe shades a wedge.
    const double sunOnRings = 0.55 + 0.45 * std::abs(Dot(lighting.Sun, Pole));
    const double shadow = InGlobeShadow(ringPoint, lighting.Sun) ? 0.08 : 1.0;
    const Colour lit = ToLinear(ring.Tone) * (sunOnRings * shadow);
    return Mix(behind, lit, ring.Opacity);
}

} // namespace assetgen
