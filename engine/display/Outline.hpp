#pragma once

#include "engine/display/Geometry.hpp"
#include "engine/display/ImageInfo.hpp"

#include <vector>

namespace engine {

// The region of a picture to trace, in texels.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The outline of the texels in `rect` whose alpha exceeds `alphaThreshold` (0..1), as a
// polygon in clockwise order (on screen), in texels relative to the rectangle's top-left
// corner. The mask is sampled in cells of `coarseness` texels (at least one); a cell counts
// as solid when any texel in it is. The outline follows the outer edge of the largest
// connected group of solid cells (holes and loose specks are left out), so it may be
// concave. Empty when nothing is solid.
std::vector<Point> traceOutline(const PixelData& pixels, TexelRect rect, float coarseness, float alphaThreshold);

} // namespace engine
