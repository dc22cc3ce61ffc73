#include "tools/star_icon.h"

#include "tools/colour.h"
#include "tools/sphere_lighting.h"
#include "tools/vec3.h"

#include <array>
#include <cmath>
#include <optional>

namespace assetgen {

namespace {

struct Point2 {
    double X;
    double Y;
};

// Unit directions of the star's outline, clockwise from the top point, picture y downward:
// points at -90, -18, 54, 126 and 198 degrees, notches halfway between.
constexpr std::array<Point2, 10> OutlineDirections{{
    {0.0, -1.0},
    {0.5877852522924731, -0.8090169943749475},
    {0.9510565162951535, -0.3090169943749474},
    {0.9510565162951535, 0.3090169943749474},
    {0.5877852522924731, 0.8090169943749475},
    {0.0, 1.0},
    {-0.5877852522924731, 0.8090169943749475},
    {-0.9510565162951535, 0.3090169943749474},
    {-0.9510565162951535, -0.3090169943749474},
    {-0.5877852522924731, -0.8090169943749475},
}};

// A star's middle sits below the middle of its bounding box; lowering it centres it to the eye.
constexpr Point2 Centre{32.0, 33.5};
constexpr double PointRadius = 30.5;
constexpr double NotchRadius = 12.5;
// Height of the pyramid's apex, in pixels: steep enough for the two facets of a point to
// differ clearly in brightness.
constexpr double ApexHeight = 9.0;
constexpr double OutlineWidth = 0.9;

constexpr int IconSamplesPerSide = 8;

constexpr Colour ShadedOrange{0.62, 0.22, 0.00};
constexpr Colour LitOrange{1.00, 0.80, 0.30};
constexpr Colour Outline{0.45, 0.15, 0.00};

Point2 Vertex(int i) {
    const Point2 d = OutlineDirections[static_cast<std::size_t>(i % 10)];
    const double r = i % 2 == 0 ? PointRadius : NotchRadius;
    return {Centre.X + d.X * r, Centre.Y + d.Y * r};
}

// Positive when p lies to the right of the directed edge a -> b (clockwise interior).
double EdgeSide(Point2 a, Point2 b, Point2 p) {
    return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
}

double DistanceToSegment(Point2 a, Point2 b, Point2 p) {
    const double ex = b.X - a.X;
    const double ey = b.Y - a.Y;
    const double t = Clamp01(((p.X - a.X) * ex + (p.Y - a.Y) * ey) / (ex * ex + ey * ey));
    const double dx = p.X - (a.X + ex * t);
    const double dy = p.Y - (a.Y + ey * t);
    return std::sqrt(dx * dx + dy * dy);
}

// The facet under p: triangle i spans the apex and outline vertices i and i + 1.
std::optional<int> FacetAt(Point2 p) {
    for (int i = 0; i < 10; ++i) {
        const Point2 a = Vertex(i);
        const Point2 b = Vertex(i + 1);
        if (EdgeSide(Centre, a, p) >= 0.0 && EdgeSide(a, b, p) >= 0.0 &&
            EdgeSide(b, Centre, p) >= 0.0) {
            return i;
        }
    }
    return std::nullopt;
}

Colour FacetColour(int facet) {
    const Point2 a = Vertex(facet);
    const Point2 b = Vertex(facet + 1);
    const Vec3 apex{Centre.X, Centre.Y, ApexHeight};
    const Vec3 normal = Normalised(Cross(Vec3{b.X, b.Y, 0.0} - apex, Vec3{a.X, a.Y, 0.0} - apex));
    // Light from the upper left, the usual direction for icons.
    static const Vec3 light = Normalised({-0.55, -0.65, 0.55});
    const double facing = Dot(normal.Z < 0.0 ? normal * -1.0 : normal, light);
    return Mix(ShadedOrange, LitOrange, SmoothStep(0.15, 0.95, facing));
}

double OutlineDistance(Point2 p) {
    double nearest = PointRadius;
    for (int i = 0; i < 10; ++i) {
        const double d = DistanceToSegment(Vertex(i), Vertex(i + 1), p);
        nearest = d < nearest ? d : nearest;
    }
    return nearest;
}

} // namespace

RgbaRaster PaintStarIcon(int size) {
    // Grid units per output pixel. The outline keeps its width in grid units when the icon grows,
    // but never gets thinner than it is at 64 pixels, measured in output pixels: a hairline at
    // 16 pixels would vanish into the facets.
    const double unit = static_cast<double>(IconSize) / size;
    const double outlineWidth = OutlineWidth * (unit > 1.0 ? unit : 1.0);
    RgbaRaster icon(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Colour sum;
            int covered = 0;
            for (int sy = 0; sy < IconSamplesPerSide; ++sy) {
                for (int sx = 0; sx < IconSamplesPerSide; ++sx) {
                    const Point2 p{(x + (sx + 0.5) / IconSamplesPerSide) * unit,
                                   (y + (sy + 0.5) / IconSamplesPerSide) * unit};
                    const auto facet = FacetAt(p);
                    if (!facet) {
                        continue;
                    }
                    const Colour face =
                        OutlineDistance(p) < outlineWidth ? Outline : FacetColour(*facet);
                    sum = sum + ToLinear(face);
                    ++covered;
                }
            }
            if (covered == 0) {
                continue;
            }
            const Colour display = ToDisplay(sum * (1.0 / covered));
            icon.At(x, y) = {
                ToByte(display.R), ToByte(display.G), ToByte(display.B),
                ToByte(static_cast<double>(covered) / (IconSamplesPerSide * IconSamplesPerSide))};
        }
    }
    return icon;
}

} // namespace assetgen
