#pragma once

#include "tools/colour.h"
#include "tools/vec3.h"

#include <cmath>
#include <optional>

namespace assetgen {

// Display values to linear light and back with a gamma of 2 rather than the sRGB curve: close
// enough at this size, and sqrt keeps the result identical on every machine.
constexpr Colour ToLinear(Colour display) {
    return display * display;
}
inline Colour ToDisplay(Colour linear) {
    return {std::sqrt(Clamp01(linear.R)), std::sqrt(Clamp01(linear.G)),
            std::sqrt(Clamp01(linear.B))};
}

// The sun stands to the right, a little above and in front, so every planet shows a broad lit
// face and a shadowed left edge.
inline const Vec3 DefaultSun = Normalised({0.66, -0.30, 0.69});

struct Lighting {
    Vec3 Sun = DefaultSun;
    double Wrap = 0.0;          // > 0 lets light creep past the terminator, as in a thick haze
    double LimbDarkening = 0.3; // share of the brightness lost toward the rim
    double Ambient = 0.01;      // keeps the night side from pure black
};

// Brightness factor of a surface point with unit normal n (picture space).
double Illumination(Vec3 n, const Lighting& lighting);

// The unit normal of a sphere of `radius` pixels, seen from the front, under the point (x, y)
// relative to its centre; nothing when the point misses the disc.
std::optional<Vec3> DiscNormal(double x, double y, double radius);

// Orientation of a planet: turns picture-space directions into the planet's own coordinates,
// where Y runs from the south pole (-1) to the north pole (+1).
struct BodyFrame {
    Vec3 East;
    Vec3 North;
    Vec3 Front;

    // `north` is the pole direction in picture space, `front` roughly the direction of the
    // meridian that faces the viewer.
    static BodyFrame Make(Vec3 north, Vec3 front);

    Vec3 ToBody(Vec3 v) const { return {Dot(v, East), Dot(v, North), Dot(v, Front)}; }
    Vec3 ToPicture(Vec3 b) const { return East * b.X + North * b.Y + Front * b.Z; }
};

} // namespace assetgen
