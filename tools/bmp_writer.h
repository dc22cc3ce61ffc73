#pragma once

#include "tools/raster.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// The complete bytes of an uncompressed 24-bit BMP file of the picture: 14-byte file header,
// 40-byte information header, no colour table, rows bottom-up in blue-green-red order, each
// row padded with zero bytes to a multiple of four, 2851 pixels per metre both ways.
std::vector<std::uint8_t> EncodeBmp24(const RgbRaster& picture);

} // namespace assetgen
