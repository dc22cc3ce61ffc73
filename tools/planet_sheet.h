#pragma once

#include "tools/raster.h"

namespace assetgen {

inline constexpr int TileSize = 117;
inline constexpr int TileCount = 8;
// Two spare white columns follow the eight tiles.
inline constexpr int SheetWidth = 938;
inline constexpr int SheetHeight = TileSize;

// The planet picture sheet: Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus and Neptune
// from left to right, each on a dark starfield inside a one-pixel near-white frame.
//
// With a scale above 1 the same pictures come out for screens with `scale` device pixels per
// pixel: SheetWidth * scale by SheetHeight * scale, every planet sampled afresh at that
// resolution (not enlarged), the frame and the spare columns `scale` pixels wide, and each
// star a square of scale x scale at its place on the plain sheet. Scale 1 is the plain sheet.
RgbRaster PaintPlanetSheet(int scale = 1);

} // namespace assetgen
