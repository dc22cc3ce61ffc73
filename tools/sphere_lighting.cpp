#include "tools/sphere_lighting.h"

namespace assetgen {

double Illumination(Vec3 n, const Lighting& lighting) {
    const double facing = Dot(n, lighting.Sun);
    const double wrapped = Clamp01((facing + lighting.Wrap) / (1.0 + lighting.Wrap));
    // A plain cosine rises so steeply from the terminator that, after the gamma, it shows as a
    // hard edge; easing in over the first stretch gives the soft twilight band of a photograph.
    const double soft = wrapped * SmoothStep(0.0, 0.35, wrapped);
    const double limb = 1.0 - lighting.LimbDarkening * (1.0 - n.Z);
    return lighting.Ambient + soft * limb;
}

std::optional<Vec3> DiscNormal(double x, double y, double radius) {
    const double u = x / radius;
    const double v = y / radius;
    const double rim = 1.0 - u * u - v * v;
    if (rim <= 0.0) {
        return std::nullopt;
    }
    return Vec3{u, v, std::sqrt(rim)};
}

BodyFrame BodyFrame::Make(Vec3 north, Vec3 front) {
    const Vec3 n = Normalised(north);
    const Vec3 f = Normalised(front - n * Dot(front, n));
    return {Cross(f, n), n, f};
}

} // namespace assetgen
