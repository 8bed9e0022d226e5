/*
 * Checks triangulation, outlines, strokes and gradients by comparing areas and colours with values
 * worked out by hand. Two helpers carry most of it: area() measures an outline and trianglesArea()
 * adds up the triangles of an index list. Gaps make that sum too small and overlaps make it too
 * large, so a match with the outline's area is strong evidence of a proper covering.
 */
#include "engine/render/ShapeGeometry.hpp"
#include "engine/render/Triangulate.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Shoelace formula: j trails i by one point and starts at the last, which closes the outline. A 10
// by 10 square sums to 200 and gives 100. The absolute value makes the result the same for either
// winding.
float area(const std::vector<Point>& p)
{
    float a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return std::fabs(a) * 0.5f;
}

// Takes the indices three at a time and ignores an incomplete group at the end. Each triangle
// counts as positive, so flipped ones cannot cancel others out.
float trianglesArea(const std::vector<Point>& p, const std::vector<int>& idx)
{
    float sum = 0;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        sum += area({p[static_cast<std::size_t>(idx[i])], p[static_cast<std::size_t>(idx[i + 1])],
                     p[static_cast<std::size_t>(idx[i + 2])]});
    }
    return sum;
}

TEST(Triangulate, CoversConvexAndConcaveShapesInEitherWinding)
{
    const std::vector<std::vector<Point>> shapes = {
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},                                       // square
        {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}},                       // L
        {{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}},                               // arrow head (deep notch)
        {{0, -10}, {3, -3}, {10, 0}, {3, 3}, {0, 10}, {-3, 3}, {-10, 0}, {-3, -3}}, // star
    };
    // Copied on purpose, since the shape is reversed at the end of the first pass to test the
    // other winding.
    for (auto shape : shapes) {
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            const auto idx = triangulate(shape);
            // A simple polygon of n points splits into n - 2 triangles: the L has 6 points, so 4
            // triangles and 12 indices.
            EXPECT_EQ(idx.size(), (shape.size() - 2) * 3);
            EXPECT_NEAR(trianglesArea(shape, idx), area(shape), 1e-3f);
            std::reverse(shape.begin(), shape.end());
        }
    }
}

TEST(Triangulate, DegenerateInputStillGivesTriangles)
{
    // Two points enclose nothing, so the answer is an empty list.
    EXPECT_TRUE(triangulate({{0, 0}, {1, 1}}).empty());
    // Collinear points and a self-intersecting bow tie do not hang or crash.
    EXPECT_FALSE(triangulate({{0, 0}, {5, 0}, {10, 0}, {10, 10}}).empty());
    EXPECT_FALSE(triangulate({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).empty());
}

TEST(ShapeGeometry, RoundedRectStaysInsideItsBoxAndTouchesEachSide)
{
    const Bounds box{-50, -20, 50, 20};
    const auto path = shape::roundedRectPath(box, 10, 6);
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    for (const Point& p : path) {
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x), yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    EXPECT_NEAR(xMin, -50, 1e-4f);
    EXPECT_NEAR(xMax, 50, 1e-4f);
    EXPECT_NEAR(yMin, -20, 1e-4f);
    EXPECT_NEAR(yMax, 20, 1e-4f);
    // A radius larger than half the short side is clamped to it (a pill, not a bow tie).
    const auto pill = shape::roundedRectPath(box, 100, 32);
    // The box is 40 high, so the radius drops from 100 to 20. The four corners then cut (4 - pi) *
    // 400, about 343, from 4000 and leave about 3657; the tolerance covers arcs made of straight
    // pieces.
    EXPECT_NEAR(area(pill), 100 * 40 - (4 - 3.14159f) * 20 * 20, 2.0f);
}

TEST(ShapeGeometry, StrokesHaveTheirWidth)
{
    Mesh ring;
    shape::strokeClosed(shape::rectPath({0, 0, 100, 50}), 4, ring);
    // The stroke lies half on each side of the outline, 2 outwards and 2 inwards, with square
    // corners: 5616 - 4416 = 1200.
    EXPECT_NEAR(trianglesArea(ring.positions, ring.indices), 104 * 54 - 96 * 46, 1e-2f);

    Mesh line;
    shape::strokeOpen({{0, 0}, {100, 0}, {100, 0}, {100, 50}}, 2, line); // a repeated point is harmless
    // The path is 100 + 50 long and 2 wide, so about 300; the tolerance leaves room for how the
    // corner is joined.
    EXPECT_NEAR(trianglesArea(line.positions, line.indices), 2 * 150, 2.5f);
}

TEST(ShapeGeometry, GradientsRunAcrossTheBox)
{
    const Bounds box{0, 0, 10, 20};
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        GradientDirection dir;
        Point at;
        float redShare;
    };
    // The first colour sits at the start of the direction. Going down, y = 5 is a quarter of the
    // height of 20, so red is still at 0.75.
    const Case cases[] = {
        {GradientDirection::Down, {5, 0}, 1.0f},  {GradientDirection::Down, {5, 20}, 0.0f},
        {GradientDirection::Up, {5, 0}, 0.0f},    {GradientDirection::Down, {5, 5}, 0.75f},
        {GradientDirection::Right, {0, 3}, 1.0f}, {GradientDirection::Left, {0, 3}, 0.0f},
    };
    for (const auto& c : cases) {
        const Color got = shape::colorAt(Paint::gradient(red, blue, c.dir), box, c.at);
        EXPECT_NEAR(got.r, c.redShare, 1e-5f);
        EXPECT_NEAR(got.b, 1.0f - c.redShare, 1e-5f);
    }
    EXPECT_FLOAT_EQ(shape::colorAt(Paint::solid(0.2f, 0.3f, 0.4f, 0.5f), box, {1, 1}).a, 0.5f);
}

} // namespace
} // namespace engine
