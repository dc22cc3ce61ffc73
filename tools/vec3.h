#pragma once

#include <cmath>

namespace assetgen {

// Picture space: x to the right, y downward, z toward the viewer.
struct Vec3 {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
constexpr Vec3 operator*(Vec3 a, double k) {
    return {a.X * k, a.Y * k, a.Z * k};
}
constexpr double Dot(Vec3 a, Vec3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

// sqrt is correctly rounded, unlike sin or pow, so it keeps the output identical everywhere.
inline Vec3 Normalised(Vec3 v) {
    return v * (1.0 / std::sqrt(Dot(v, v)));
}

} // namespace assetgen
