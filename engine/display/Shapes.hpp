#pragma once

// The vector shapes. Each is small, so they share one header.
#include "engine/display/DisplayObject.hpp"

#include <vector>

namespace engine {

class Rect final : public DisplayObject {
public:
    [[nodiscard]] DisplayKind kind() const override { return DisplayKind::Rect; }
    Rect() = default;
};

class RoundedRect final : public DisplayObject {
public:
    [[nodiscard]] DisplayKind kind() const override { return DisplayKind::RoundedRect; }
    RoundedRect() = default;
    float cornerRadius = 0.0f;
};

// Width and height follow the radius (2r).
class Circle final : public DisplayObject {
public:
    [[nodiscard]] DisplayKind kind() const override { return DisplayKind::Circle; }
    Circle() = default;
    [[nodiscard]] float radius() const { return width * 0.5f; }
    void setRadius(float r) { width = height = 2.0f * r; }
    [[nodiscard]] bool hitTest(Point content) const override;
};

// A polyline through points given relative to its position (x, y); drawn with
// strokeWidth and stroke (setStrokeColor). anchor does not apply.
class Line final : public DisplayObject {
public:
    [[nodiscard]] DisplayKind kind() const override { return DisplayKind::Line; }
    Line() { anchorX = 0.0f; anchorY = 0.0f; stroke = Paint::solid(1, 1, 1); strokeWidth = 1.0f; fill = Paint::none(); }
    std::vector<Point> points; // relative to (x, y); the first is (0, 0)
    void append(Point p);
    // Moves the last point (a line's redrawable end).
    void setEndPoint(Point p);
    [[nodiscard]] Bounds contentBounds() const override;
    [[nodiscard]] bool hitTest(Point content) const override;
};

// A filled, optionally stroked polygon. Vertices are relative to the polygon's centre
// (their bounding box is centred on (x, y), as phones' engines do it).
class Polygon final : public DisplayObject {
public:
    [[nodiscard]] DisplayKind kind() const override { return DisplayKind::Polygon; }
    Polygon() = default;
    std::vector<Point> vertices; // centred: bounding-box centre at (0, 0)
    [[nodiscard]] bool hitTest(Point content) const override;
    // Recentres the vertices on their bounding box and sets width/height from it.
    void setVertices(std::vector<Point> vs);
};

} // namespace engine
