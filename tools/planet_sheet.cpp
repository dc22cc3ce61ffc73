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
constexpr int SamplesPerSide = 4;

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

Rgb8 PixelAt(int tile, int x, int y) {
    const Colour background = ToLinear(SkyAt(tile, x, y));
    constexpr double Centre = TileSize / 2.0;
    Colour sum;
    for (int sy = 0; sy < SamplesPerSide; ++sy) {
        for (int sx = 0; sx < SamplesPerSide; ++sx) {
            const double px = x + (sx + 0.5) / SamplesPerSide - Centre;
            const double py = y + (sy + 0.5) / SamplesPerSide - Centre;
            sum = sum + Samplers[tile](px, py, background);
        }
    }
    const Colour display = ToDisplay(sum * (1.0 / (SamplesPerSide * SamplesPerSide)));
    return {ToByte(display.R), ToByte(display.G), ToByte(display.B)};
}

} // namespace

RgbRaster PaintPlanetSheet() {
    RgbRaster sheet(SheetWidth, SheetHeight);
    for (int tile = 0; tile < TileCount; ++tile) {
        const int left = tile * TileSize;
        for (int y = 0; y < TileSize; ++y) {
            for (int x = 0; x < TileSize; ++x) {
                const bool frame = x == 0 || y == 0 || x == TileSize - 1 || y == TileSize - 1;
                sheet.At(left + x, y) = frame ? FrameColour : PixelAt(tile, x, y);
            }
        }
    }
    for (int x = TileSize * TileCount; x < SheetWidth; ++x) {
        for (int y = 0; y < SheetHeight; ++y) {
            sheet.At(x, y) = SpareColour;
        }
    }
    return sheet;
}

} // namespace assetgen
