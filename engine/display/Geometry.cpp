#include "engine/display/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Bounds boundsOf(std::span<const Point> points)
{
    if (points.empty())
        return {};
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

Affine Affine::inverse() const
{
    const float det = a * d - b * c;
    if (det == 0.0f) {
        // A collapsed object (scale 0) maps everything to one point; nothing maps back.
        return {0, 0, 0, 0, 0, 0};
    }
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::rotateDegrees(float degrees)
{
    // y points down on screen, so the ordinary rotation matrix turns clockwise.
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(rad));
    const auto sn = static_cast<float>(std::sin(rad));
    return {cs, sn, -sn, cs, 0, 0};
}

} // namespace engine
