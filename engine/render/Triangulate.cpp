/*
 * Cuts a polygon into triangles by walking a ring of vertex indices and clipping off one convex,
 * unobstructed corner at a time. The ring is first put into positive winding, which the corner and
 * containment tests rely on. When a search finds no ear, a flat corner is removed and the search
 * resumes; failing that, the remaining ring is fanned out.
 */
#include "engine/render/Triangulate.hpp"

#include <cmath>

namespace engine {

namespace {

// Positive when o, a, b turn clockwise on screen (y down), zero when they are collinear; the size
// is twice the triangle's area.
float cross(Point o, Point a, Point b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum. Starting j at the last vertex includes the closing edge; the square (0,0), (1,0),
// (1,1), (0,1) gives +1.
float signedArea(const std::vector<Point>& p)
{
    float area = 0.0f;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

// Inside or on the edge of triangle abc (abc wound positively).
bool inTriangle(Point p, Point a, Point b, Point c)
{
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

} // namespace

std::vector<int> triangulate(const std::vector<Point>& polygon)
{
    std::vector<int> out;
    const int n = static_cast<int>(polygon.size());
    if (n < 3)
        return out;
    out.reserve(static_cast<std::size_t>(n - 2) * 3);

    // Work on a positively wound index ring so "convex corner" has one sign.
    std::vector<int> ring(static_cast<std::size_t>(n));
    const bool positive = signedArea(polygon) >= 0.0f;
    // Reversing the ring leaves the polygon alone, so the emitted indices still refer to the
    // caller's vertices.
    for (int i = 0; i < n; ++i)
        ring[static_cast<std::size_t>(i)] = positive ? i : n - 1 - i;

    auto at = [&](int k) { return polygon[static_cast<std::size_t>(ring[static_cast<std::size_t>(k)])]; };

    int guard = 0;
    std::size_t k = 0;
    while (ring.size() > 3 && guard < n * n) {
        ++guard;
        const int m = static_cast<int>(ring.size());
        const int i0 = static_cast<int>(k % ring.size());
        const int i1 = (i0 + 1) % m;
        const int i2 = (i0 + 2) % m;
        const Point a = at(i0), b = at(i1), c = at(i2);
        // Strictly positive, so a flat corner is not cut as a triangle without area.
        bool ear = cross(a, b, c) > 0.0f;
        for (int j = 0; ear && j < m; ++j) {
            if (j == i0 || j == i1 || j == i2)
                continue;
            const Point p = at(j);
            // Vertices shared with the ear (duplicates) do not block it.
            if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y))
                continue;
            if (inTriangle(p, a, b, c))
                ear = false;
        }
        if (ear) {
            out.push_back(ring[static_cast<std::size_t>(i0)]);
            out.push_back(ring[static_cast<std::size_t>(i1)]);
            out.push_back(ring[static_cast<std::size_t>(i2)]);
            // Only the tip leaves the ring, and k stays put: with ring 0 1 2 3 4 and k = 1,
            // cutting 1 2 3 leaves 0 1 3 4 and tries 1 3 4 next.
            ring.erase(ring.begin() + i1);
            guard = 0;
        } else {
            ++k;
            // Two laps' worth of tries without an ear means that more walking cannot help, as the
            // ring has not changed.
            if (guard >= static_cast<int>(ring.size()) * 2 && guard > 0) {
                // No ear anywhere: collinear or self-intersecting rest. Drop a flat corner
                // if there is one, else fan out what is left.
                bool dropped = false;
                for (int j = 0; j < static_cast<int>(ring.size()); ++j) {
                    const int mm = static_cast<int>(ring.size());
                    if (std::fabs(cross(at(j), at((j + 1) % mm), at((j + 2) % mm))) <= 1e-6f) {
                        ring.erase(ring.begin() + (j + 1) % mm);
                        dropped = true;
                        break;
                    }
                }
                if (!dropped)
                    break;
                guard = 0;
            }
        }
    }
    // After normal clipping three vertices remain and this adds the last triangle; a pentagon
    // gives two ears plus this one.
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
        out.push_back(ring[0]);
        out.push_back(ring[i]);
        out.push_back(ring[i + 1]);
    }
    return out;
}

} // namespace engine
