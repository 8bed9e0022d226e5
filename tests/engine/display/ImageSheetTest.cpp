#include "engine/display/ImageSheet.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(ImageSheet, TrimmedFramesAreDrawnAtTheirUntrimmedSizeAroundItsCentre)
{
    // A 40×50 picture whose visible part is 10×12 texels, 5 in from the left and 8 down.
    const SheetFrame f{.x = 100,
                       .y = 0,
                       .width = 10,
                       .height = 12,
                       .trimmed = true,
                       .sourceX = 5,
                       .sourceY = 8,
                       .sourceWidth = 40,
                       .sourceHeight = 50};
    EXPECT_FLOAT_EQ(f.displayWidth(), 40);
    EXPECT_FLOAT_EQ(f.displayHeight(), 50);
    // The sprite's box is centred on its position: (-20, -25) .. (20, 25).
    const Bounds placed = f.placedIn({-20, -25, 20, 25});
    EXPECT_FLOAT_EQ(placed.xMin, -15);
    EXPECT_FLOAT_EQ(placed.yMin, -17);
    EXPECT_FLOAT_EQ(placed.xMax, -5);
    EXPECT_FLOAT_EQ(placed.yMax, -5);
    // Shown at twice the size, everything doubles.
    const Bounds big = f.placedIn({-40, -50, 40, 50});
    EXPECT_FLOAT_EQ(big.xMin, -30);
    EXPECT_FLOAT_EQ(big.yMax, -10);
    // An untrimmed frame fills its box.
    const SheetFrame plain{.width = 10, .height = 10};
    EXPECT_FLOAT_EQ(plain.placedIn({0, 0, 10, 10}).xMax, 10);
}

TEST(ImageSheet, EqualFramesRunLeftToRightThenDownWithFractionalHeights)
{
    const SheetPtr sheet = ImageSheet::equalFrames("s.png", 100, 33.5f, 7, 300, 134);
    ASSERT_EQ(sheet->frameCount(), 7);
    EXPECT_FLOAT_EQ(sheet->frame(1).x, 0);
    EXPECT_FLOAT_EQ(sheet->frame(3).x, 200);
    EXPECT_FLOAT_EQ(sheet->frame(4).x, 0);
    EXPECT_FLOAT_EQ(sheet->frame(4).y, 33.5f);
    EXPECT_FLOAT_EQ(sheet->frame(7).y, 67.0f);
    EXPECT_FLOAT_EQ(sheet->frame(7).height, 33.5f);
    // Out-of-range frame numbers are clamped rather than read past the end.
    EXPECT_FLOAT_EQ(sheet->frame(99).y, 67.0f);
    EXPECT_FLOAT_EQ(sheet->frame(0).x, 0);
    // Widths that add up to the sheet despite rounding still fit in one row.
    const SheetPtr thirds = ImageSheet::equalFrames("t.png", 100.0f / 3.0f, 10, 3, 100, 10);
    EXPECT_FLOAT_EQ(thirds->frame(3).y, 0);
    EXPECT_EQ(ImageSheet::fromFrames("e.png", {}, 0, 0)->frame(1).width, 0);
}
