#include "tools/planet_sheet.h"

#include "tools/planet_samplers.h"
#include "tools/sphere_lighting.h"
#include "tools/value_noise.h"

#include <array>
#include <cstdint>

namespace assetgen {

namespace {

constexpr std::array<PlanetSampler, TileCount> Samplers{
    SampleMercury, SampleVenus,  SampleEarth,  SampleMars,
    SampleJupiter, SampleSaturn, SampleUranus, SampleNeptune,
};
static_assert(TileSize * TileCount + 2 == SheetWidth);

constexpr Rgb8 FrameColour{250, 250, 250};
constexpr Rgb8 SpareColour{255, 255, 255};
constexpr Colour Sky{0.012, 0.012, 0.02}; // display values: space is not quite black

// 4 x 4 samples per pixel smooth the rim of each disc and the edges of the rings.
constexpr int TileSamplesPerSide = 4;

// Distance kept free of stars along the frame, and the corner squares kept fully dark.
constexpr int StarMargin = 4;
constexpr int DarkCorner = 14;

// A few faint stars, scattered by hash so the same pixels light up on every run.
Colour SkyAt(int tile, int x, int y) {
    const bool nearEdge = x < StarMargin || y < StarMargin || x >= TileSize - StarMargin ||
                          y >= TileSize - StarMargin;
    const bool inCorner = (x < DarkCorner || x >= TileSize - DarkCorner) &&
                          (y < DarkCorner || y >= TileSize - DarkCorner);
    if (nearEdge || inCorner || LatticeValue(x, y, tile, 9100) >= 0.0035) {
        return Sky;
    }
    const double glow = 0.18 + 0.3 * LatticeValue(x, y, tile, 9200);
    return Colour{glow, glow, glow * 1.08};
}

// (x, y) in pixels of a sheet `scale` times finer than the plain one. The samplers work in
// plain-sheet pixels, so the sample points are scaled back; at scale 1 the division is exact and
// the plain sheet stays what it always was.
Rgb8 PixelAt(int tile, int x, int y, int scale) {
    const Colour background = ToLinear(SkyAt(tile, x / scale, y / scale));
    constexpr double Centre = TileSize / 2.0;
    const double perPixel = static_cast<double>(scale);
    Colour sum;
    for (int sy = 0; sy < TileSamplesPerSide; ++sy) {
        for (int sx = 0; sx < TileSamplesPerSide; ++sx) {
            const double px = (x + (sx + 0.5) / TileSamplesPerSide) / perPixel - Centre;
            const double py = (y + (sy + 0.5) / TileSamplesPerSide) / perPixel - Centre;
            sum = sum + Samplers[tile](px, py, background);
        }
    }
    const Colour display = ToDisplay(sum * (1.0 / (TileSamplesPerSide * TileSamplesPerSide)));
    return {ToByte(display.R), ToByte(display.G), ToByte(display.B)};
}

} // namespace

RgbRaster PaintPlanetSheet(int scale) {
    const int tileSize = TileSize * scale;
    RgbRaster sheet(SheetWidth * scale, SheetHeight * scale);
    for (int tile = 0; tile < TileCount; ++tile) {
        const int left = tile * tileSize;
        for (int y = 0; y < tileSize; ++y) {
            for (int x = 0; x < tileSize; ++x) {
                const bool frame =
                    x < scale || y < scale || x >= tileSize - scale || y >= tileSize - scale;
                sheet.At(left + x, y) = frame ? FrameColour : PixelAt(tile, x, y, scale);
            }
        }
    }
    for (int x = tileSize * TileCount; x < sheet.Width; ++x) {
        for (int y = 0; y < sheet.Height; ++y) {
            sheet.At(x, y) = SpareColour;
        }
    }
    return sheet;
}

} // namespace assetgen
