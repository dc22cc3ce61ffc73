#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgb8 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
};

struct Rgba8 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
};

// Row-major pixels, top row first.
template <typename Pixel> struct Raster {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Raster(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

using RgbRaster = Raster<Rgb8>;
using RgbaRaster = Raster<Rgba8>;

// Rounds a 0..1 channel to a byte; out-of-range values saturate.
inline std::uint8_t ToByte(double v) {
    const double clamped = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
    // Not lround: the committed pictures must regenerate bit for bit, and the two differ for
    // values just below a half.
    return static_cast<std::uint8_t>(clamped * 255.0 + 0.5); // NOLINT(bugprone-incorrect-roundings)
}

} // namespace assetgen
