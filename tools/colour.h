#pragma once

#include <algorithm>

namespace assetgen {

// A colour with channels in 0..1. Whether the channels are display values or linear light is
// up to the caller; the painters say which they hold.
struct Colour {
    double R = 0.0;
    double G = 0.0;
    double B = 0.0;
};

constexpr Colour operator+(Colour a, Colour b) {
    return {a.R + b.R, a.G + b.G, a.B + b.B};
}
constexpr Colour operator*(Colour a, double k) {
    return {a.R * k, a.G * k, a.B * k};
}
constexpr Colour operator*(Colour a, Colour b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B};
}

// t = 0 gives a, t = 1 gives b.
constexpr Colour Mix(Colour a, Colour b, double t) {
    return a * (1.0 - t) + b * t;
}

constexpr double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Hermite step from 0 at edge0 to 1 at edge1; edge0 may exceed edge1 for a falling step.
constexpr double SmoothStep(double edge0, double edge1, double v) {
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

} // namespace assetgen
