/*
 * Hit tests map the content point back with contentToLocal and measure it against the shape's own
 * geometry there. Setting a line's or polygon's points through the methods also rewrites width and
 * height, so editing the public vectors directly leaves the box unchanged.
 */
#include "engine/display/Shapes.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Point boxCentre(const Bounds& b)
{
    return {(b.xMin + b.xMax) * 0.5f, (b.yMin + b.yMax) * 0.5f};
}

float distanceToSegment(Point p, Point a, Point b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // Coincident ends give t = 0, which avoids dividing by zero and measures to a. For a = (0, 0),
    // b = (10, 0), p = (13, 4), t is 1.3, clamped to 1, and the distance is 5.
    float t = len2 > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

bool Circle::hitTest(Point content) const
{
    const Point local = contentToLocal(content);
    const Point c = boxCentre(localBox());
    return std::hypot(local.x - c.x, local.y - c.y) <= radius();
}

void Line::append(Point p)
{
    if (points.empty())
        points.push_back({0, 0});
    points.push_back(p);
    const Bounds b = boundsOf(points);
    width = b.xMax - b.xMin;
    height = b.yMax - b.yMin;
}

void Line::setEndPoint(Point p)
{
    if (points.size() < 2) {
        append(p);
        return;
    }
    points.back() = p;
    const Bounds b = boundsOf(points);
    width = b.xMax - b.xMin;
    height = b.yMax - b.yMin;
}

Bounds Line::contentBounds() const
{
    const Affine m = contentTransform();
    std::vector<Point> pts;
    pts.reserve(points.size());
    for (const Point& p : points)
        pts.push_back(m.apply(p));
    if (pts.empty())
        pts.push_back(m.apply({0, 0}));
    return boundsOf(pts);
}

bool Line::hitTest(Point content) const
{
    const Point local = contentToLocal(content);
    // At least one local unit either side, so a hairline can still be hit.
    const float reach = std::max(strokeWidth * 0.5f, 1.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (distanceToSegment(local, points[i - 1], points[i]) <= reach)
            return true;
    }
    return false;
}

bool Polygon::hitTest(Point content) const
{
    const Point c = boxCentre(localBox());
    const Point local = contentToLocal(content);
    const Point p{local.x - c.x, local.y - c.y};
    // Even-odd rule: count edge crossings of a ray to the right.
    bool inside = false;
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Point& a = vertices[i];
        const Point& b = vertices[j];
        // The strict comparisons differ only when a.y and b.y do, so the division never meets zero
        // and a vertex shared by two edges is not counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void Polygon::setVertices(std::vector<Point> vs)
{
    const Bounds b = boundsOf(vs);
    const Point c = boxCentre(b);
    // Vertices with x from 10 to 30 have centre 20 and end up from -10 to 10.
    for (Point& v : vs)
        v = {v.x - c.x, v.y - c.y};
    vertices = std::move(vs);
    width = b.xMax - b.xMin;
    height = b.yMax - b.yMin;
}

} // namespace engine
