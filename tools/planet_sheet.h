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
RgbRaster PaintPlanetSheet();

} // namespace assetgen
