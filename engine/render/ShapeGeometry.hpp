#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Geometry.hpp"

#include <vector>

namespace engine {

// Triangles in an object's local coordinates: positions plus three indices a triangle.
struct Mesh {
    std::vector<Point> positions;
    std::vector<int> indices;
    void clear()
    {
        positions.clear();
        indices.clear();
    }
};

// Outlines, fills and strokes of the vector shapes, as plain geometry (no SDL), so
// their shape can be checked without drawing.
namespace shape {

// Segments for a curve of this radius in pixels, fine enough that the chord error stays
// under half a pixel.
int segmentsFor(float radiusPixels);

// Closed outlines, clockwise on screen (y down).
std::vector<Point> rectPath(Bounds box);
std::vector<Point> roundedRectPath(Bounds box, float radius, int segmentsPerCorner);
std::vector<Point> ellipsePath(Bounds box, int segments);

// Fill of a convex outline (a fan) or of any simple outline (ear clipping).
void fillConvex(const std::vector<Point>& path, Mesh& out);
void fillPolygon(const std::vector<Point>& path, Mesh& out);

// A stroke of the given width centred on the path. Corners are mitred, with the mitre
// clamped so sharp corners do not spike.
void strokeClosed(const std::vector<Point>& path, float width, Mesh& out);
void strokeOpen(const std::vector<Point>& path, float width, Mesh& out);

// The paint's colour at a local point of a box (gradients run across the box).
Color colorAt(const Paint& paint, Bounds box, Point p);

} // namespace shape

} // namespace engine
