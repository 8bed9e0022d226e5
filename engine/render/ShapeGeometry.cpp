/*
 * Turns boxes, outlines and polylines into triangles and gives paints a colour at a point. The
 * path functions return a closed outline as a list of points without repeating the first; the fill
 * and stroke functions append triangles for such a list to a Mesh. Appending offsets new indices
 * by the vertices already present, so one mesh can collect several pieces and the caller decides
 * when to clear it. Everything works in the caller's coordinates, except that segmentsFor expects
 * a radius in pixels.
 */
#include "engine/render/ShapeGeometry.hpp"

#include "engine/render/Triangulate.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::shape {

namespace {

// Caps the spike at a sharp corner, which would otherwise grow without bound as the angle closes.
constexpr float miterLimit = 3.0f; // in half-widths

Point sub(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

// Unit vector at a quarter turn from the edge: from (0, 0) to (10, 0) it is (0, 1). Coinciding
// points give a zero vector instead of a division by zero.
Point normalOf(Point a, Point b)
{
    const Point d = sub(b, a);
    const float len = std::hypot(d.x, d.y);
    if (len <= 0.0f)
        return {0.0f, 0.0f};
    return {-d.y / len, d.x / len};
}

// Drops repeated points (and, for closed paths, a last point equal to the first):
// zero-length edges have no direction.
std::vector<Point> dedupe(const std::vector<Point>& path, bool closed)
{
    std::vector<Point> out;
    out.reserve(path.size());
    for (const Point& p : path) {
        if (out.empty() || out.back().x != p.x || out.back().y != p.y)
            out.push_back(p);
    }
    if (closed && out.size() > 1 && out.front().x == out.back().x && out.front().y == out.back().y)
        out.pop_back();
    return out;
}

// Offset of a corner between edges with normals n0 and n1, for a half-width hw.
Point miter(Point n0, Point n1, float hw)
{
    Point m{n0.x + n1.x, n0.y + n1.y};
    const float len = std::hypot(m.x, m.y);
    // Opposite normals cancel out and leave no direction to normalise, so the second edge's normal
    // is used.
    if (len < 1e-6f)
        return {n1.x * hw, n1.y * hw}; // the path turns back on itself
    m = {m.x / len, m.y / len};
    const float cosHalf = m.x * n1.x + m.y * n1.y;
    // The offset lies on the bisector and must be longer than hw to keep both edges at full width.
    // At a right angle cosHalf is about 0.707, so hw = 2 gives 2.83; sharper corners stop at 3 * 2
    // = 6.
    const float scale = std::min(hw / std::max(cosHalf, 1e-6f), hw * miterLimit);
    return {m.x * scale, m.y * scale};
}

// Point i becomes vertices 2i and 2i + 1, one on either side of the path, and neighbouring pairs
// are joined by two triangles. Expects one offset per point.
void ribbon(const std::vector<Point>& p, const std::vector<Point>& offsets, bool closed, Mesh& out)
{
    const int base = static_cast<int>(out.positions.size());
    const int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out.positions.push_back({p[k].x + offsets[k].x, p[k].y + offsets[k].y});
        out.positions.push_back({p[k].x - offsets[k].x, p[k].y - offsets[k].y});
    }
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const int a = base + 2 * i;
        // The modulo matters for a closed path, whose last segment returns to the first pair.
        const int b = base + 2 * ((i + 1) % n);
        out.indices.insert(out.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

// A stroke along the path; a closed one also joins its last point to its first.
void stroke(const std::vector<Point>& path, float width, bool closed, Mesh& out)
{
    const std::vector<Point> p = dedupe(path, closed);
    // One remaining point has no direction, so a path of identical points draws nothing.
    if (p.size() < 2 || width <= 0.0f)
        return;
    const std::size_t n = p.size();
    // Edge i runs from point i to the next; an open path's ends have only their one edge.
    auto edgeNormal = [&](std::size_t i) { return normalOf(p[i], p[(i + 1) % n]); };
    std::vector<Point> offsets(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero; for a
        // closed path, point 0 gets the last edge. At an open end both normals are the same, and
        // the miter becomes a plain square-cut end.
        const Point before = closed || i > 0 ? edgeNormal((i + n - 1) % n) : edgeNormal(0);
        const Point after = closed || i + 1 < n ? edgeNormal(i) : edgeNormal(n - 2);
        offsets[i] = miter(before, after, width * 0.5f);
    }
    ribbon(p, offsets, closed, out);
}

} // namespace

// Picks the angle at which a chord strays half a pixel from the arc. A radius of 100 gives a step
// of about 0.2 radians and 32 segments. The limits keep tiny circles round and huge ones
// affordable.
int segmentsFor(float radiusPixels)
{
    const float r = std::max(radiusPixels, 0.5f);
    const float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - 0.5f / r));
    const int n = static_cast<int>(std::ceil(2.0f * std::numbers::pi_v<float> / std::max(step, 1e-3f)));
    return std::clamp(n, 12, 256);
}

std::vector<Point> rectPath(Bounds box)
{
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

std::vector<Point> roundedRectPath(Bounds box, float radius, int segmentsPerCorner)
{
    const float w = box.xMax - box.xMin;
    const float h = box.yMax - box.yMin;
    // Limited to half the shorter side so that opposite corners cannot overlap: a 100 by 40 box
    // with radius 50 gets 20.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0.0f)
        return rectPath(box);
    const int seg = std::max(1, segmentsPerCorner);
    // Corner centres clockwise from top-right; each arc sweeps a quarter turn.
    const Point centres[4] = {{box.xMax - r, box.yMin + r},
                              {box.xMax - r, box.yMax - r},
                              {box.xMin + r, box.yMax - r},
                              {box.xMin + r, box.yMin + r}};
    std::vector<Point> out;
    out.reserve(static_cast<std::size_t>(4 * (seg + 1)));
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    for (int c = 0; c < 4; ++c) {
        // With y pointing down, -90 degrees is the top of the first corner's circle, and each
        // corner starts where the one before stopped turning.
        const float start = -quarter + static_cast<float>(c) * quarter;
        // Both arc ends are included, seg + 1 points per corner; the straight sides are simply the
        // gaps between one arc and the next.
        for (int i = 0; i <= seg; ++i) {
            const float a = start + quarter * static_cast<float>(i) / static_cast<float>(seg);
            out.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    }
    return out;
}

std::vector<Point> ellipsePath(Bounds box, int segments)
{
    const float cx = (box.xMin + box.xMax) * 0.5f, cy = (box.yMin + box.yMax) * 0.5f;
    const float rx = (box.xMax - box.xMin) * 0.5f, ry = (box.yMax - box.yMin) * 0.5f;
    const int n = std::max(3, segments);
    std::vector<Point> out;
    out.reserve(static_cast<std::size_t>(n));
    // Stops one step short of the full turn, since a repeated first point would add an empty edge.
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return out;
}

// A fan from the first point: four points give triangles 0-1-2 and 0-2-3. This covers the outline
// correctly only if it is convex. Fewer than three points add nothing.
void fillConvex(const std::vector<Point>& path, Mesh& out)
{
    if (path.size() < 3)
        return;
    const int base = static_cast<int>(out.positions.size());
    out.positions.insert(out.positions.end(), path.begin(), path.end());
    for (int i = 1; i + 1 < static_cast<int>(path.size()); ++i)
        out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
}

void fillPolygon(const std::vector<Point>& path, Mesh& out)
{
    // Triangle indices refer to the cleaned list, so that list, not the original path, has to
    // supply the positions.
    const std::vector<Point> p = dedupe(path, true);
    if (p.size() < 3)
        return;
    const int base = static_cast<int>(out.positions.size());
    out.positions.insert(out.positions.end(), p.begin(), p.end());
    for (int i : triangulate(p))
        out.indices.push_back(base + i);
}

void strokeClosed(const std::vector<Point>& path, float width, Mesh& out)
{
    stroke(path, width, true, out);
}

void strokeOpen(const std::vector<Point>& path, float width, Mesh& out)
{
    stroke(path, width, false, out);
}

// Blends from color to color2 along the direction across the box. For Down in a box from y = 0 to
// 200, a point at y = 50 gives t = 0.25. A box without extent yields the first colour, and points
// outside it are clamped to the nearer end.
Color colorAt(const Paint& paint, Bounds box, Point p)
{
    if (paint.kind != Paint::Kind::Gradient)
        return paint.color;
    const float w = box.xMax - box.xMin, h = box.yMax - box.yMin;
    float t = 0.0f;
    switch (paint.direction) {
    case GradientDirection::Down:
        t = h > 0 ? (p.y - box.yMin) / h : 0.0f;
        break;
    case GradientDirection::Up:
        t = h > 0 ? (box.yMax - p.y) / h : 0.0f;
        break;
    case GradientDirection::Right:
        t = w > 0 ? (p.x - box.xMin) / w : 0.0f;
        break;
    case GradientDirection::Left:
        t = w > 0 ? (box.xMax - p.x) / w : 0.0f;
        break;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    const Color& a = paint.color;
    const Color& b = paint.color2;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace engine::shape
