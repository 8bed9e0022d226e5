#pragma once

#include "engine/display/Geometry.hpp"

#include <vector>

namespace engine {

// Splits a simple polygon (convex or concave, either winding) into triangles by ear
// clipping. Returns vertex indices, three per triangle. Degenerate or self-intersecting
// input still yields a fan over what is left, so a bad shape draws something rather
// than nothing.
std::vector<int> triangulate(const std::vector<Point>& polygon);

} // namespace engine
