/*
 * Checks what the display's constructor functions return when run inside a whole test engine.
 * Image files are looked up by path, and a failed lookup yields a placeholder object plus a
 * console line, so the tests read both the object and the console. Each test builds its own engine
 * and therefore starts with its own console and stage. The last test steps the engine to see which
 * sprites it advances.
 */
#include "tests/engine/TestEngine.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::TestEngine;

TEST(Images, AMissingImageGivesOneConsoleLinePerPathAndAPlaceholder)
{
    TestEngine e;
    auto a = e->display().newImageRect(nullptr, "MISCimages/nothere.png", 120, 80);
    auto b = e->display().newImageRect(nullptr, "MISCimages/nothere.png", 10, 10);
    auto c = e->display().newImage(nullptr, "MISCimages/other.png");
    EXPECT_TRUE(a->missing);
    EXPECT_TRUE(b->missing);
    EXPECT_TRUE(c->missing);
    EXPECT_FLOAT_EQ(a->width, 120); // the placeholder has the requested size
    EXPECT_FLOAT_EQ(a->height, 80);
    const auto& lines = e->console().lines();
    // Three images fail but only two paths are missing. This must be an ASSERT because the lines
    // are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("MISCimages/nothere.png"), std::string::npos);
    EXPECT_NE(lines[1].find("MISCimages/other.png"), std::string::npos);
}

TEST(Images, PresentImagesResolveThroughOtherExtensionsAndKnowTheirSize)
{
    TestEngine e;
    // The file has to exist before the display is asked for it. Only the .png is written, so the
    // .jpg request below succeeds through the other extension.
    ASSERT_TRUE(enginetest::writePng(e.asset("MISCimages/ready.png"), 30, 20, [](int, int) { return 255; }));
    auto byOtherName = e->display().newImageRect(nullptr, "MISCimages/ready.jpg", 60, 40);
    EXPECT_FALSE(byOtherName->missing);
    EXPECT_EQ(byOtherName->path, "MISCimages/ready.jpg"); // the name the game gave
    auto natural = e->display().newImage(nullptr, "MISCimages/ready.png");
    // Without a requested size, the image takes the file's 30×20 pixels.
    EXPECT_FLOAT_EQ(natural->width, 30);
    EXPECT_FLOAT_EQ(natural->height, 20);
    EXPECT_TRUE(e->console().lines().empty());
}

TEST(Images, ConstructorsPlaceObjectsInTheirParentAtTheGivenPoint)
{
    TestEngine e;
    Display& d = e->display();
    auto g = d.newGroup();
    EXPECT_EQ(g->parent(), &d.stage());
    auto r = d.newRect(g.get(), 10, 20, 30, 40);
    EXPECT_EQ(r->parent(), g.get());
    EXPECT_FLOAT_EQ(r->x, 10);
    EXPECT_FLOAT_EQ(r->height, 40);
    auto line = d.newLine(nullptr, 5, 5, 25, 45);
    EXPECT_FLOAT_EQ(line->x, 5);
    // Line points are kept relative to the first one: 25 - 5 = 20 and 45 - 5 = 40.
    EXPECT_FLOAT_EQ(line->points.back().x, 20);
    EXPECT_FLOAT_EQ(line->points.back().y, 40);
    auto poly = d.newPolygon(nullptr, 100, 100, {0, 0, 40, 0, 40, 20});
    EXPECT_FLOAT_EQ(poly->width, 40);
    // The flat list holds x, y pairs. The shape is 40 wide and centred on x = 100, so it starts at
    // 80.
    EXPECT_FLOAT_EQ(poly->contentBounds().xMin, 80);
    auto box = d.newTextBox(nullptr, "a long line of words", 0, 0, 200, 0, font::system, 20, TextAlign::Center);
    EXPECT_FLOAT_EQ(box->width, 200); // a wrapped text is as wide as its box
    EXPECT_EQ(box->align, TextAlign::Center);
    auto fixed = d.newTextBox(nullptr, "x", 0, 0, 200, 90, font::pixel, 20);
    EXPECT_FLOAT_EQ(fixed->height, 90);
    const SheetPtr sheet = ImageSheet::equalFrames("s.png", 16, 24, 4, 64, 24);
    auto frameImage = d.newImageFromSheet(nullptr, sheet, 3);
    EXPECT_FLOAT_EQ(frameImage->width, 16);
    EXPECT_EQ(frameImage->sheetFrame, 3);
}

TEST(Images, SpritesAnimateOnlyWhileOnStage)
{
    TestEngine e;
    const SheetPtr sheet = ImageSheet::equalFrames("s.png", 10, 10, 3, 30, 10);
    auto kept = e->display().newSprite(nullptr, sheet, {{.name = "a", .start = 1, .count = 3}});
    auto removed = e->display().newSprite(nullptr, sheet, {{.name = "a", .start = 1, .count = 3}});
    kept->play();
    removed->play();
    removed->removeSelf();
    e->step();
    // One engine step advances the sprite by one frame, but the removed one stays at 1 even though
    // it was told to play.
    EXPECT_EQ(kept->frame(), 2);
    EXPECT_EQ(removed->frame(), 1);
    kept.reset(); // still on stage: keeps animating although the game let go of it
    e->step();
    // The stage's shared pointer is now the sprite's owner, so the test must fetch it from there.
    // The other sprite has left the stage, so this one comes first.
    const auto& top = e->display().stage().children().front();
    EXPECT_EQ(std::static_pointer_cast<Sprite>(top)->frame(), 3);
}
