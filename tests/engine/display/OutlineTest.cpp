#include "engine/display/Outline.hpp"

#include "tests/engine/TestEngine.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::TestEngine;

namespace {

PixelData mask(int w, int h, const std::function<bool(int, int)>& solid)
{
    PixelData p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 0)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            p.rgba[static_cast<std::size_t>((y * w + x) * 4 + 3)] = solid(x, y) ? 255 : 0;
    }
    return p;
}

// Twice the signed area; positive means clockwise on a y-down screen.
float signedArea2(const std::vector<Point>& pts)
{
    float a = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Point& p = pts[i];
        const Point& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

} // namespace

TEST(Outline, TracesTheSolidTexelsAsAClockwisePolygon)
{
    // A solid block at x 4..11, y 2..9 in a 16 × 12 picture.
    const PixelData px = mask(16, 12, [](int x, int y) { return x >= 4 && x < 12 && y >= 2 && y < 10; });
    const auto hull = traceOutline(px, {0, 0, 16, 12}, 1, 0);
    ASSERT_EQ(hull.size(), 4u);
    const Bounds b = boundsOf(hull);
    EXPECT_EQ(b.xMin, 4);
    EXPECT_EQ(b.yMin, 2);
    EXPECT_EQ(b.xMax, 12);
    EXPECT_EQ(b.yMax, 10);
    EXPECT_GT(signedArea2(hull), 0.0f);

    // A diamond gets its slanted sides; coarser cells round outwards to whole cells.
    const PixelData diamond = mask(21, 21, [](int x, int y) { return std::abs(x - 10) + std::abs(y - 10) <= 8; });
    const auto fine = traceOutline(diamond, {0, 0, 21, 21}, 1, 0);
    EXPECT_GE(fine.size(), 4u);
    EXPECT_GT(signedArea2(fine), 0.0f);
    const auto coarse = traceOutline(diamond, {0, 0, 21, 21}, 4, 0);
    const Bounds cb = boundsOf(coarse);
    EXPECT_EQ(cb.xMin, 0); // texels 2..18 fill cells 0..3 to 16..19
    EXPECT_EQ(cb.xMax, 20);
    EXPECT_LE(coarse.size(), fine.size());
}

TEST(Outline, FollowsConcaveShapesAndLeavesLooseSpecksOut)
{
    // An L: a column x 2..5, y 2..13 and a foot x 2..13, y 10..13; a speck far to the right.
    const PixelData px = mask(20, 16, [](int x, int y) {
        return (x >= 2 && x < 6 && y >= 2 && y < 14) || (x >= 2 && x < 14 && y >= 10 && y < 14) ||
               (x == 18 && y == 3);
    });
    const auto outline = traceOutline(px, {0, 0, 20, 16}, 1, 0);
    ASSERT_EQ(outline.size(), 6u); // the L's six corners, the inner one included
    EXPECT_GT(signedArea2(outline), 0.0f);
    EXPECT_EQ(boundsOf(outline).xMax, 14); // the speck is not part of the figure
    // Twice the L's area: 4 × 12 + 8 × 4 texels.
    EXPECT_FLOAT_EQ(signedArea2(outline), 2.0f * (4 * 12 + 8 * 4));
    const bool innerCorner = std::any_of(outline.begin(), outline.end(), [](Point p) { return p.x == 6 && p.y == 10; });
    EXPECT_TRUE(innerCorner);
}

TEST(Outline, HonoursTheAlphaThresholdAndTheFrameRectangle)
{
    PixelData px = mask(10, 10, [](int x, int) { return x < 5; });
    for (int x = 5; x < 9; ++x)
        px.rgba[static_cast<std::size_t>((5 * 10 + x) * 4 + 3)] = 100; // a faint arm to the right
    EXPECT_EQ(boundsOf(traceOutline(px, {0, 0, 10, 10}, 1, 0)).xMax, 9);
    EXPECT_EQ(boundsOf(traceOutline(px, {0, 0, 10, 10}, 1, 0.5f)).xMax, 5);
    // Only the given rectangle counts, relative to its corner.
    const auto right = traceOutline(px, {5, 0, 5, 10}, 1, 0);
    EXPECT_EQ(boundsOf(right).xMin, 0); // the arm's texels 5..8 of row 5
    EXPECT_EQ(boundsOf(right).xMax, 4);
    EXPECT_EQ(boundsOf(right).yMin, 5);
    EXPECT_EQ(boundsOf(right).yMax, 6);
    EXPECT_TRUE(traceOutline(px, {6, 6, 4, 4}, 1, 0).empty());
    EXPECT_TRUE(traceOutline(px, {20, 20, 5, 5}, 1, 0).empty()); // outside the picture
}

TEST(Outline, DisplayCentresTheOutlineOnTheFrameInContentUnits)
{
    TestEngine e;
    // A 64×32 texel sheet shown as 32×16 content units: two frames of 16×16, the second
    // with solid texels only in its right half.
    ASSERT_TRUE(enginetest::writePng(e.asset("sheet.png"), 64, 32, [](int x, int) { return x >= 48 ? 255 : 0; }));
    const SheetPtr sheet = ImageSheet::equalFrames("sheet.png", 16, 16, 2, 32, 16);
    const auto flat = e->display().newOutline(2, "", 2, sheet);
    ASSERT_GE(flat.size(), 6u);
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) {
        xMin = std::min(xMin, flat[i]);
        xMax = std::max(xMax, flat[i]);
        yMin = std::min(yMin, flat[i + 1]);
        yMax = std::max(yMax, flat[i + 1]);
    }
    EXPECT_FLOAT_EQ(xMin, 0);
    EXPECT_FLOAT_EQ(xMax, 8);
    EXPECT_FLOAT_EQ(yMin, -8);
    EXPECT_FLOAT_EQ(yMax, 8);

    // A plain image: texels, centred.
    ASSERT_TRUE(
        enginetest::writePng(e.asset("dot.png"), 10, 10, [](int x, int y) { return x < 2 && y < 2 ? 255 : 0; }));
    const auto dot = e->display().newOutline(1, "dot.png");
    ASSERT_EQ(dot.size(), 8u);
    EXPECT_FLOAT_EQ(*std::min_element(dot.begin(), dot.end()), -5);
    EXPECT_FLOAT_EQ(*std::max_element(dot.begin(), dot.end()), -3);
    EXPECT_TRUE(e->display().newOutline(1, "absent.png").empty());
}
