#pragma once

#include "tools/colour.h"

namespace assetgen {

// A sampler gives the linear colour seen at the point (x, y), in pixels from the centre of its
// tile with y pointing down, with the planet drawn over `background` (linear as well). It is
// called many times per pixel; the sheet averages the results.
using PlanetSampler = Colour (*)(double x, double y, Colour background);

Colour SampleMercury(double x, double y, Colour background);
Colour SampleVenus(double x, double y, Colour background);
Colour SampleEarth(double x, double y, Colour background);
Colour SampleMars(double x, double y, Colour background);
Colour SampleJupiter(double x, double y, Colour background);
Colour SampleSaturn(double x, double y, Colour background);
Colour SampleUranus(double x, double y, Colour background);
Colour SampleNeptune(double x, double y, Colour background);

} // namespace assetgen
