#include "engine/display/Outline.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float cross(Point o, Point a, Point b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain; collinear points are dropped.
std::vector<Point> convexHull(std::vector<Point> pts)
{
    std::sort(pts.begin(), pts.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; }),
              pts.end());
    if (pts.size() < 3)
        return pts;
    std::vector<Point> hull(2 * pts.size());
    std::size_t k = 0;
    for (const Point& p : pts) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f)
            --k;
        hull[k++] = p;
    }
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f)
            --k;
        hull[k++] = pts[i];
    }
    hull.resize(k - 1);
    return hull;
}

} // namespace

std::vector<Point> traceOutline(const PixelData& pixels, TexelRect rect, float coarseness, float alphaThreshold)
{
    const int x0 = std::clamp(rect.x, 0, pixels.width);
    const int y0 = std::clamp(rect.y, 0, pixels.height);
    const int x1 = std::clamp(rect.x + rect.width, 0, pixels.width);
    const int y1 = std::clamp(rect.y + rect.height, 0, pixels.height);
    if (x1 <= x0 || y1 <= y0 || pixels.rgba.size() < static_cast<std::size_t>(pixels.width * pixels.height * 4))
        return {};
    const int step = std::max(1, static_cast<int>(std::lround(coarseness)));
    const auto limit = static_cast<int>(std::clamp(alphaThreshold, 0.0f, 1.0f) * 255.0f);

    // Only the leftmost and rightmost solid cell of each cell row can be on the hull, so
    // the corners of those two cells are all the hull needs.
    std::vector<Point> candidates;
    for (int cy = y0; cy < y1; cy += step) {
        const int cyEnd = std::min(cy + step, y1);
        int first = -1, last = -1;
        for (int cx = x0; cx < x1; cx += step) {
            const int cxEnd = std::min(cx + step, x1);
            bool solid = false;
            for (int y = cy; y < cyEnd && !solid; ++y) {
                for (int x = cx; x < cxEnd && !solid; ++x)
                    solid = pixels.alphaAt(x, y) > limit;
            }
            if (!solid)
                continue;
            if (first < 0)
                first = cx;
            last = cx;
        }
        if (first < 0)
            continue;
        const int lastEnd = std::min(last + step, x1);
        const auto top = static_cast<float>(cy - y0), bottom = static_cast<float>(cyEnd - y0);
        const auto left = static_cast<float>(first - x0), right = static_cast<float>(lastEnd - x0);
        candidates.insert(candidates.end(), {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    }
    return convexHull(std::move(candidates));
}

} // namespace engine
