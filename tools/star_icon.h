#pragma once

#include "tools/raster.h"

namespace assetgen {

inline constexpr int IconSize = 64;

// The application icon: an orange five-pointed star, each point cut into a lit and a shaded
// facet as if the star were a low pyramid, on a transparent ground. Colours are not
// premultiplied by alpha. The star is laid out on a 64-pixel grid and sampled at size x size;
// at 64 the result is the program's own window icon.
RgbaRaster PaintStarIcon(int size = IconSize);

} // namespace assetgen
