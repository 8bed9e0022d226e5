/*
 * Checks the SDL renderer by its pixels: a test builds display objects on an Engine whose files
 * live in a temporary directory, renders offscreen, saves a PNG, reads it back and compares chosen
 * pixels with expected colours. shoot() makes that trip and near() does the comparing, so a test
 * mostly holds a scene and its probe points. Many probes sit just inside or just outside an edge,
 * so that a wrong size, place or transform changes a colour. Tests on ShapesRender use a 640x1152
 * screen, where content units equal pixels; other screen sizes scale and shift the content.
 */
#include "engine/render/SdlRenderer.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::PngImage;
using testing::Rgba;
using testing::TempDir;

// Renders the engine's display offscreen and reads the PNG back from disk.
PngImage shoot(Engine& engine, const TempDir& dir, const std::string& name = "shot.png")
{
    // Each call makes a new renderer, so nothing one renderer remembers carries over to the next
    // shot.
    auto renderer = SdlRenderer::createOffscreen(engine.fonts(), engine.console());
    // EXPECT, not ASSERT: a failed ASSERT does a bare return, which does not compile in a function
    // that returns a value. Without a renderer the caller gets an image of a file that is not
    // there, so loaded() is false and the size is 0 x 0.
    EXPECT_NE(renderer, nullptr);
    if (!renderer)
        return PngImage(dir.path() / "none.png");
    renderer->render(engine.display());
    EXPECT_TRUE(renderer->saveScreenshot(dir.path() / name));
    return PngImage(dir.path() / name);
}

::testing::AssertionResult near(Rgba got, Rgba want, int tolerance = 6)
{
    // The byte channels arrive as ints, so a - b may go below zero before abs. Alpha is left out
    // of the comparison, and a difference equal to the tolerance still passes.
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    // int() makes the stream print numbers; a uint8_t would come out as a character.
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b)
                                         << ")";
}

const Rgba black{0, 0, 0, 255};
const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};
const Rgba blue{0, 0, 255, 255};
const Rgba white{255, 255, 255, 255};
const Rgba magenta{255, 0, 255, 255};

TEST(OffscreenRender, WritesAPngOfTheScreenSizeWithTheRectAtItsPlace)
{
    TempDir dir;
    Engine engine(testing::testConfig(dir, 1080, 1920));
    // The position is the rect's centre: it covers 220..420 across and 526..626 down in content
    // units.
    auto rect = engine.display().newRect(nullptr, 320, 576, 200, 100);
    rect->setFillColor(1, 0, 0);

    const PngImage png = shoot(engine, dir);
    // Stop here if nothing was loaded: at() answers zeros outside the image, which would read as
    // black in the checks below.
    ASSERT_TRUE(png.loaded());
    EXPECT_EQ(png.width(), 1080);
    EXPECT_EQ(png.height(), 1920);
    // 1080x1920 holds 640x1152 at 1920/1152 = 5/3, centred: 6.67 px bars left and right.
    const float s = 1920.0f / 1152.0f, ox = (1080.0f - 640.0f * s) / 2.0f;
    // The centre (320, 576) lands at about pixel (540, 960). No offset is added to y, because the
    // height sets the scale and leaves no bar above. The two black probes lie 26 units above the
    // top edge (500 against 526) and 20 units left of the left edge (200 against 220).
    EXPECT_TRUE(near(png.at(static_cast<int>(ox + 320 * s), static_cast<int>(576 * s)), red));
    EXPECT_TRUE(near(png.at(static_cast<int>(ox + 320 * s), static_cast<int>(500 * s)), black)); // above it
    EXPECT_TRUE(near(png.at(static_cast<int>(ox + 200 * s), static_cast<int>(576 * s)), black)); // left of it
}

TEST(OffscreenRender, LetterboxBarsStayBlackOnWideAndTallScreens)
{
    struct Case {
        int w, h;
        int barX, barY;       // a pixel in a bar
        int insideX, insideY; // a pixel of the content area
    };
    // The smaller of w/640 and h/1152 sets the scale. 1000x1000 gives 0.868, so the content is 556
    // wide with bars of 222 on both sides. 600x1400 gives 0.9375, so it is 1080 high and leaves
    // 320 rows on top. A probe in a bar must stay below these numbers.
    const Case cases[] = {
        {1000, 1000, 100, 500, 500, 500}, // wide: bars left and right
        {600, 1400, 300, 100, 300, 1000}, // tall: bottom aligned, the bar is on top
        {1080, 1920, 3, 960, 540, 960},   // nearly exact: 6 px bars
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        TempDir dir;
        Engine engine(testing::testConfig(dir, c.w, c.h));
        // Covers the content area exactly, so whatever stays black is a bar.
        auto full = engine.display().newRect(nullptr, 320, 576, 640, 1152);
        full->setFillColor(1, 1, 1);
        const PngImage png = shoot(engine, dir);
        ASSERT_EQ(png.width(), c.w);
        ASSERT_EQ(png.height(), c.h);
        EXPECT_TRUE(near(png.at(c.barX, c.barY), black));
        EXPECT_TRUE(near(png.at(c.insideX, c.insideY), white));
        // Bottom aligned: the last row is content.
        EXPECT_TRUE(near(png.at(c.w / 2, c.h - 1), white));
    }
}

class ShapesRender : public ::testing::Test {
protected:
    // 640x1152 pixels: content units are pixels.
    ShapesRender() : engine(testing::testConfig(dir, 640, 1152)) {}
    PngImage draw() { return shoot(engine, dir); }
    Display& display() { return engine.display(); }
    // Must be declared before engine: members are built in this order, and the engine's
    // configuration reads dir's path. Destruction runs the other way, so the directory outlives
    // the engine.
    TempDir dir;
    Engine engine;
};

TEST_F(ShapesRender, VectorShapesFillTheirOutline)
{
    auto circle = display().newCircle(nullptr, 100, 100, 50);
    circle->setFillColor(0, 1, 0);
    auto rounded = display().newRoundedRect(nullptr, 300, 100, 200, 100, 40);
    rounded->setFillColor(0, 0, 1);
    // An L: the notch at its top right must stay empty.
    auto poly = display().newPolygon(nullptr, 500, 300, {0, 0, 100, 0, 100, 40, 40, 40, 40, 100, 0, 100});
    poly->setFillColor(1, 0, 0);
    auto line = display().newLine(nullptr, 50, 500, 250, 500);
    line->setStrokeColor(1, 1, 1);
    line->strokeWidth = 6;

    // (100, 145) is 45 from the circle's centre, inside the radius of 50; (58, 58) is about 59
    // away. The rounded rect's corner arc is centred on (240, 90), and (203, 53) is about 52 from
    // it, beyond the radius of 40.
    const PngImage png = draw();
    EXPECT_TRUE(near(png.at(100, 100), green));
    EXPECT_TRUE(near(png.at(100, 145), green));
    EXPECT_TRUE(near(png.at(58, 58), black)); // inside the box, outside the circle
    EXPECT_TRUE(near(png.at(300, 100), blue));
    EXPECT_TRUE(near(png.at(300, 55), blue));  // edge middle
    EXPECT_TRUE(near(png.at(203, 53), black)); // rounded-off corner
    // Polygon: vertices are centred on (500, 300), so its box runs 450..550, 250..350.
    EXPECT_TRUE(near(png.at(460, 260), red));
    EXPECT_TRUE(near(png.at(460, 340), red));
    // This is (80, 80) in the polygon's own points, past the 40 thick arms in both directions.
    EXPECT_TRUE(near(png.at(530, 330), black)); // the notch
    // A width of 6 spreads evenly about y = 500, so the line covers 497..503: 502 is lit and 506
    // is not.
    EXPECT_TRUE(near(png.at(150, 500), white));
    EXPECT_TRUE(near(png.at(150, 502), white));
    EXPECT_TRUE(near(png.at(150, 506), black));
}

TEST_F(ShapesRender, StrokesGradientsAndAlpha)
{
    auto framed = display().newRect(nullptr, 100, 100, 100, 100);
    framed->setFillColor(0, 0, 1);
    framed->setStrokeColor(1, 1, 0);
    framed->strokeWidth = 10;
    auto hollow = display().newRect(nullptr, 300, 100, 100, 100);
    // With no fill the black background shows through, and only the outline is drawn.
    hollow->fill = Paint::none();
    hollow->setStrokeColor(1, 1, 1);
    hollow->strokeWidth = 4;
    auto graded = display().newRect(nullptr, 100, 400, 100, 200);
    graded->fill = Paint::gradient({1, 0, 0, 1}, {0, 0, 1, 1}, GradientDirection::Down);
    auto sideways = display().newRect(nullptr, 300, 400, 200, 100);
    sideways->fill = Paint::gradient({1, 0, 0, 1}, {0, 1, 0, 1}, GradientDirection::Right);
    auto group = display().newGroup();
    group->alpha = 0.5f;
    auto half = display().newRect(group.get(), 500, 100, 100, 100);
    half->setFillColor(1, 1, 1);
    half->alpha = 0.8f; // alpha multiplies down the tree: 0.4 in all
    auto hidden = display().newRect(nullptr, 500, 400, 100, 100);
    hidden->isVisible = false;

    // The stroke of 10 runs from 45 to 55 around the top edge, so 52 tests its inner half and 47
    // its outer half.
    const PngImage png = draw();
    EXPECT_TRUE(near(png.at(100, 100), blue));
    EXPECT_TRUE(near(png.at(100, 52), {255, 255, 0, 255})); // stroke straddles the edge at y = 50
    EXPECT_TRUE(near(png.at(100, 47), {255, 255, 0, 255}));
    EXPECT_TRUE(near(png.at(300, 100), black)); // no fill
    EXPECT_TRUE(near(png.at(300, 50), white));
    // The gradient runs over y = 300..500, so 302 and 498 are one percent in from the ends and not
    // quite pure; hence the wider tolerance. At the middle, 400, both colours count half: 128, 0,
    // 128.
    EXPECT_TRUE(near(png.at(100, 302), red, 12));
    EXPECT_TRUE(near(png.at(100, 498), blue, 12));
    EXPECT_TRUE(near(png.at(100, 400), {128, 0, 128, 255}, 12));
    EXPECT_TRUE(near(png.at(202, 400), red, 12));
    EXPECT_TRUE(near(png.at(398, 400), green, 12));
    // White at 0.5 * 0.8 = 0.4 over black gives 0.4 * 255 = 102 in each channel.
    EXPECT_TRUE(near(png.at(500, 100), {102, 102, 102, 255}, 8));
    EXPECT_TRUE(near(png.at(500, 400), black));
}

TEST_F(ShapesRender, RotationAndGroupTransforms)
{
    auto group = display().newGroup();
    group->x = 300;
    group->y = 300;
    group->xScale = 2;
    auto bar = display().newRect(group.get(), 0, 0, 100, 10);
    bar->setFillColor(1, 1, 1);
    // The child turns first and the group stretches the result. In the other order the bar would
    // be 10 wide and 200 tall, and the probes at (308, 300) and (300, 355) would swap colours.
    bar->rotation = 90; // stands upright: 20 wide (the group's x scale), 100 tall

    auto clipped = display().newGroup();
    // The clip is in the group's own coordinates, so with the group at (400, 600) it leaves
    // 400..450 by 600..650 visible. The rect alone would cover 300..500 by 500..700, which
    // includes both black probes.
    clipped->clip = Bounds{0, 0, 50, 50};
    clipped->x = 400;
    clipped->y = 600;
    auto big = display().newRect(clipped.get(), 0, 0, 200, 200);
    big->setFillColor(0, 1, 0);

    const PngImage png = draw();
    EXPECT_TRUE(near(png.at(300, 300), white));
    EXPECT_TRUE(near(png.at(300, 345), white));
    EXPECT_TRUE(near(png.at(308, 300), white));
    EXPECT_TRUE(near(png.at(300, 355), black));
    EXPECT_TRUE(near(png.at(340, 300), black));
    EXPECT_TRUE(near(png.at(425, 625), green));
    EXPECT_TRUE(near(png.at(390, 590), black)); // cut by the clip
    EXPECT_TRUE(near(png.at(460, 660), black));
}

Rgba halves(int x, int)
{
    // Splits the 20 pixel wide picture down the middle, so that a mirrored or turned copy can be
    // told from a plain one.
    return x < 10 ? red : blue;
}
Rgba bigHalves(int x, int)
{
    // 468 is half of the 936 pixel width.
    return x < 468 ? red : blue;
}
Rgba sheetFrames(int x, int)
{
    // Gives each 20 pixel frame of the sheet one colour: frame 1 is green, frame 2 blue.
    return x < 20 ? green : blue;
}

TEST_F(ShapesRender, ImagesMirrorsSheetsAndPlaceholders)
{
    // Written under assets because testConfig() makes that the asset root; the image names below
    // are relative to it.
    testing::writePng(dir.path() / "assets" / "img" / "halves.png", 20, 10, halves);
    testing::writePng(dir.path() / "assets" / "img" / "sheet.png", 40, 20, sheetFrames);

    auto plain = display().newImageRect(nullptr, "img/halves.png", 200, 100);
    plain->x = 150;
    plain->y = 100;
    auto mirrored = display().newImageRect(nullptr, "img/halves.png", 200, 100);
    mirrored->x = 450;
    mirrored->y = 100;
    // A negative scale mirrors about the object's centre, so the picture still covers 350..550 and
    // only its halves change sides.
    mirrored->xScale = -1;
    auto missing = display().newImageRect(nullptr, "img/nothing-here.png", 160, 160);
    missing->x = 150;
    missing->y = 400;

    auto flipped = display().newImageRect(nullptr, "img/halves.png", 200, 100);
    flipped->x = 150;
    flipped->y = 700;
    flipped->xScale = flipped->yScale = -1; // half a turn
    auto turned = display().newImageRect(nullptr, "img/halves.png", 200, 100);
    turned->x = 150;
    turned->y = 950;
    // Turned, the 200x100 picture is 100 wide and 200 tall and covers y = 850..1050. The probes at
    // 900 and 1000 are the middles of its two halves.
    turned->rotation = 90; // its left half ends up on top

    const SheetPtr sheet = ImageSheet::equalFrames("img/sheet.png", 20, 20, 2, 40, 20);
    // Frames count from 1, so 2 is the blue one. Scaled by 4, the 20 pixel frame covers 80 x 80
    // around (450, 400).
    auto second = display().newImageFromSheet(nullptr, sheet, 2);
    second->x = 450;
    second->y = 400;
    second->xScale = second->yScale = 4;
    auto sprite = display().newSprite(nullptr, sheet, {SequenceData{.name = "idle", .start = 1, .count = 2}});
    sprite->x = 450;
    sprite->y = 700;
    sprite->xScale = sprite->yScale = 4;

    const PngImage png = draw();
    EXPECT_TRUE(near(png.at(100, 100), red));
    EXPECT_TRUE(near(png.at(200, 100), blue));
    EXPECT_TRUE(near(png.at(400, 100), blue)); // mirrored: blue on the left
    EXPECT_TRUE(near(png.at(500, 100), red));
    EXPECT_TRUE(near(png.at(100, 700), blue));
    EXPECT_TRUE(near(png.at(200, 700), red));
    EXPECT_TRUE(near(png.at(150, 900), red));
    EXPECT_TRUE(near(png.at(150, 1000), blue));
    // The placeholder is a magenta and black checker of its size.
    EXPECT_TRUE(near(png.at(75, 325), magenta));
    // The box starts at (70, 320). Going 25 pixels right from the first probe crosses into the
    // next cell, while (225, 475) lies on the box's diagonal, where row and column match and the
    // colour is magenta again.
    EXPECT_TRUE(near(png.at(75 + 25, 325), black));
    EXPECT_TRUE(near(png.at(225, 475), magenta));
    EXPECT_TRUE(near(png.at(450, 400), blue));
    EXPECT_TRUE(near(png.at(450, 700), green)); // the sprite shows its first frame
}

TEST(OffscreenRender, LargeTurnedImagesDrawWithoutCrashing)
{
    // A turned background bigger than the phone's screen, as a battle turns the home scene:
    // SDL's software renderer cannot take such textured triangles whole.
    TempDir dir;
    Engine engine(testing::testConfig(dir, 1080, 1920));
    testing::writePng(dir.path() / "assets" / "img" / "big.png", 936, 1373, bigHalves);
    auto turned = engine.display().newImageRect(nullptr, "img/big.png", 936.1f, 1372.8f);
    turned->x = 320;
    turned->y = 576;
    turned->rotation = 30; // half-way through the battle's turn
    auto tilted = engine.display().newImageRect(nullptr, "img/big.png", 300, 300);
    tilted->x = 320;
    tilted->y = 900;
    tilted->rotation = 17;

    const PngImage png = shoot(engine, dir);
    // The screen is not 640x1152 here, so probes given in content units go through the display's
    // own mapping to reach pixels.
    const auto& area = engine.display().contentArea();
    const auto at = [&](float x, float y) {
        const Point p = area.contentToScreen({x, y});
        return png.at(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // 200 units left of the centre, turned by 30 degrees, is (-173, -100), which from (320, 576)
    // gives (147, 476). The blue probe is the same distance to the right.
    EXPECT_TRUE(near(at(147, 476), red));  // left of the turned one's centre
    EXPECT_TRUE(near(at(493, 676), blue)); // right of it
    // 75 units left of (320, 900), turned by 17 degrees. The big image is blue at this point, so
    // red also shows that the later object is painted on top.
    EXPECT_TRUE(near(at(248, 878), red)); // left of the tilted one's centre
}

TEST_F(ShapesRender, AMissingSheetIsReportedOnceAndDrawnAsAPlaceholder)
{
    const SheetPtr sheet = ImageSheet::equalFrames("imageSheets/gone.png", 20, 20, 2, 40, 20);
    auto sprite = display().newSprite(nullptr, sheet, {SequenceData{.name = "idle", .start = 1, .count = 2}});
    sprite->x = 320;
    sprite->y = 576;
    sprite->xScale = sprite->yScale = 8; // 160 x 160: checker cells of 8 texels, 64 pixels
    // shoot() would make a new renderer each time. The missing file has to be met twice by the
    // same one to show that the second frame adds no further console line.
    auto renderer = SdlRenderer::createOffscreen(engine.fonts(), engine.console());
    ASSERT_NE(renderer, nullptr);
    renderer->render(display());
    renderer->render(display());
    ASSERT_TRUE(renderer->saveScreenshot(dir.path() / "gone.png"));
    const PngImage png(dir.path() / "gone.png");
    // The box covers 240..400 by 496..656. The probes are 5 and 70 pixels from its left edge, so
    // they fall in the first and second 64 pixel cells.
    EXPECT_TRUE(near(png.at(245, 501), magenta));
    EXPECT_TRUE(near(png.at(310, 501), black));
    const auto& lines = engine.console().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("imageSheets/gone.png") != std::string::npos; }),
              1);
}

TEST_F(ShapesRender, TrimmedFramesSitInTheirUntrimmedBox)
{
    testing::writePng(dir.path() / "assets" / "trim.png", 40, 20, sheetFrames);
    // One frame: the green 20x20 square, trimmed out of a 100x100 picture at (60, 10).
    SheetFrame f{.x = 0,
                 .y = 0,
                 .width = 20,
                 .height = 20,
                 .trimmed = true,
                 .sourceX = 60,
                 .sourceY = 10,
                 .sourceWidth = 100,
                 .sourceHeight = 100};
    const SheetPtr sheet = ImageSheet::fromFrames("trim.png", {f}, 40, 20);
    auto img = display().newImageFromSheet(nullptr, sheet, 1);
    img->x = 300;
    img->y = 300; // the untrimmed box runs 250..350, 250..350

    const PngImage png = draw();
    EXPECT_TRUE(near(png.at(320, 270), green)); // 250 + 60 .. 250 + 80, 250 + 10 .. 250 + 30
    // Were the trim offset ignored, the green square would sit at 290..310 both ways and cover
    // this point.
    EXPECT_TRUE(near(png.at(300, 300), black)); // the centre of the box is empty
    EXPECT_TRUE(near(png.at(305, 270), black));
}

TEST_F(ShapesRender, TextIsDrawnInsideItsBoxWithItsAlignment)
{
    // Centred on x = 320 and 600 wide, each box covers 20..620. A row of capital I's has upright
    // strokes, so one pixel row is enough to find ink.
    auto left = display().newTextBox(nullptr, "IIIIII", 320, 100, 600, 0, font::system, 40, TextAlign::Left);
    auto right = display().newTextBox(nullptr, "IIIIII", 320, 300, 600, 0, font::system, 40, TextAlign::Right);
    for (auto& t : {left, right})
        t->setFillColor(1, 1, 0);

    const PngImage png = draw();
    // Counts pixels in x0 <= x < x1. The text is yellow on black, so a red value above 128 marks
    // ink and skips faint edge pixels.
    auto litInRow = [&](int y, int x0, int x1) {
        int lit = 0;
        for (int x = x0; x < x1; ++x) {
            if (png.at(x, y).r > 128)
                ++lit;
        }
        return lit;
    };
    // Left aligned: ink near x = 20, none at the far right; right aligned the other way round.
    EXPECT_GT(litInRow(100, 20, 120), 0);
    EXPECT_EQ(litInRow(100, 520, 620), 0);
    EXPECT_EQ(litInRow(300, 20, 120), 0);
    EXPECT_GT(litInRow(300, 520, 620), 0);
    EXPECT_TRUE(near(png.at(20, 10), black));
}

} // namespace
} // namespace engine
