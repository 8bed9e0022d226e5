// A small scene of shapes, texts and a sprite driven by a script through the same
// headless driver the binary uses, checked by its screenshot and its dump.
#include "engine/core/Engine.hpp"
#include "engine/platform/HeadlessDriver.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Colour channels from 0 to 255, without alpha. pixelAt also uses -1 in all three to mean that
// there was no image.
struct Pixel {
    int r = 0, g = 0, b = 0;
};

// Reads one pixel of a saved PNG, counted from the top left. A file that cannot be loaded gives -1
// in each channel, a value no real pixel has, so the colour checks fail instead of the test
// crashing. The caller keeps x and y inside the image.
Pixel pixelAt(const fs::path& png, int x, int y)
{
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded)
        return {-1, -1, -1};
    // RGBA32 puts the bytes in memory as R, G, B, A, whatever format the PNG was loaded in, so the
    // fixed offsets below hold.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Rows are stepped by pitch, the real byte length of a row, which may include padding. Pixel
    // (600, 300) starts at 300 * pitch + 2400.
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
    // Copied out before the surface is freed, since p points into its memory.
    const Pixel out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
}

void writeSheet(const fs::path& file)
{
    // Two 32x32 frames: yellow, then cyan.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 0, 255));
    // Covers x 32 to 63 only. The fill before it, with a null rectangle, painted the whole
    // surface, so the left frame stays yellow.
    SDL_Rect right{32, 0, 32, 32};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 255, 255));
    // Saving the PNG does not create folders, so they have to exist first.
    fs::create_directories(file.parent_path());
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

class DriverScene : public ::testing::Test {
protected:
    // The engine is built from config(), which needs root, so root has to be initialised first.
    // The process id in the name keeps test processes that run side by side apart.
    DriverScene() : root(fs::temp_directory_path() / ("korvex-e2e-" + std::to_string(::getpid()))), engine(config()) {}
    ~DriverScene() override { fs::remove_all(root); }

    // Runs while the engine member is still being initialised, so it may use root but not the
    // engine or the members declared after it. The sheet is therefore on disk before the engine
    // exists.
    EngineConfig config()
    {
        // Tests run in one process share the folder name, so each starts by clearing it.
        fs::remove_all(root);
        writeSheet(root / "assets" / "imageSheets" / "blob.png");
        EngineConfig c;
        c.documentsDir = root / "docs";
        c.assetRoot = root / "assets";
        c.screenWidth = 640;
        // At a height of 1152 the content scale is 1, so the tests can look up screenshot pixels
        // at scene coordinates.
        c.screenHeight = 1152;
        c.clockEpoch = 1700000000;
        return c;
    }

    // The scene: a background, a button that turns it green, a label naming the
    // colour, a sprite that steps to its next frame when its caption is tapped.
    void build()
    {
        Display& d = engine.display();
        // Creation order is the child order in the dump, which the test checks by index:
        // background 0, button 1, label 2, sprite 3, caption 4, circle 5. The background comes
        // first so that the others are drawn over it.
        background = d.newRect(nullptr, 320, 576, 640, 1152);
        background->name = "background";
        background->setFillColor(0.5f, 0, 0);
        auto button = d.newRoundedRect(nullptr, 160, 1000, 240, 100, 20);
        button->name = "greenButton";
        button->setFillColor(0.2f, 0.2f, 0.8f);
        label = d.newText(nullptr, "red", 320, 100, font::pixel, 32);
        label->name = "colourLabel";
        button->addTouchListener([this](const TouchEvent& e) {
            // Acting on Ended alone makes one whole tap count once.
            if (e.phase == TouchPhase::Ended) {
                background->setFillColor(0, 0.5f, 0);
                label->setText("green");
            }
            return true;
        });
        const SheetPtr sheet = ImageSheet::equalFrames("imageSheets/blob.png", 32, 32, 2, 64, 32);
        // Frames count from 1, so this sequence covers both frames of the sheet. It is never
        // played: the sprite shows frame 1 until the caption's listener sets frame 2.
        blob = d.newSprite(nullptr, sheet, {SequenceData{.name = "blink", .start = 1, .count = 2}});
        blob->name = "blob";
        blob->x = 480;
        blob->y = 600;
        // The 32 texel frame becomes 128 wide, from x 416 to 544.
        blob->xScale = blob->yScale = 4;
        // Has no name, so the script finds it by its text.
        auto caption = d.newText(nullptr, "next frame", 480, 720, font::system, 28);
        caption->addTouchListener([this](const TouchEvent& e) {
            if (e.phase == TouchPhase::Ended)
                blob->setFrame(2);
            return true;
        });
        d.newCircle(nullptr, 100, 600, 40)->setFillColor(1, 1, 1);
    }

    // Parses and runs a script on the fixture's engine and returns the driver's result: 0 on
    // success, 1 when a target is missing. A parse error is recorded as a test failure but does
    // not end the call. Messages from the driver collect in err.
    int runScript(const std::string& text)
    {
        const ScriptParse script = parseScript(text);
        EXPECT_TRUE(script.ok()) << script.errorLine << ": " << script.error;
        HeadlessDriver driver(engine, err);
        return driver.run(script.commands);
    }

    // Has to stay declared above engine, because members are initialised in declaration order.
    fs::path root;
    Engine engine;
    std::ostringstream err;
    std::shared_ptr<Rect> background;
    std::shared_ptr<Text> label;
    std::shared_ptr<Sprite> blob;
};

TEST_F(DriverScene, ScriptTapsChangeWhatTheScreenshotAndDumpShow)
{
    build();
    const fs::path before = root / "before.png", after = root / "after.png", dump = root / "scene.json";
    const int rc = runScript("# look, press, look again\n"
                             "frames 2\n"
                             "screenshot " +
                             before.string() +
                             "\n"
                             "tap @greenButton\n"
                             "tap \"next frame\"\n"
                             "wait 100\n"
                             "screenshot " +
                             after.string() +
                             "\n"
                             "dump " +
                             dump.string() + "\n");
    ASSERT_EQ(rc, 0) << err.str();

    // Background: dark red before, dark green after; the sprite's frame follows.
    const Pixel bgBefore = pixelAt(before, 600, 300), bgAfter = pixelAt(after, 600, 300);
    // Half of 255 is 127.5, so the tolerance leaves room for rounding.
    EXPECT_NEAR(bgBefore.r, 128, 3);
    EXPECT_EQ(bgBefore.g, 0);
    EXPECT_EQ(bgAfter.r, 0);
    EXPECT_NEAR(bgAfter.g, 128, 3);
    // This is the sprite's centre. Yellow and cyan both have full green, so only red and blue can
    // tell the frames apart.
    const Pixel blobBefore = pixelAt(before, 480, 600), blobAfter = pixelAt(after, 480, 600);
    EXPECT_EQ(blobBefore.r, 255);
    EXPECT_EQ(blobBefore.b, 0);
    EXPECT_EQ(blobAfter.r, 0);
    EXPECT_EQ(blobAfter.b, 255);
    const Pixel circle = pixelAt(after, 100, 600);
    EXPECT_EQ(circle.r + circle.g + circle.b, 3 * 255);

    std::ifstream in(dump);
    const nlohmann::json j = nlohmann::json::parse(in);
    // Two frames from the first command, two for each tap and three for the 100 ms wait: 9.
    // Screenshots and the dump take no frame.
    EXPECT_EQ(j["frame"], 2 + 2 + 2 + 3);
    const auto& kids = j["stage"]["children"];
    // Stops here on a wrong count, before the children are read by index.
    ASSERT_EQ(kids.size(), 6u);
    EXPECT_EQ(kids[0]["name"], "background");
    EXPECT_EQ(kids[1]["type"], "roundedRect");
    EXPECT_EQ(kids[2]["text"], "green");
    EXPECT_EQ(kids[3]["type"], "sprite");
    EXPECT_EQ(kids[3]["sequence"], "blink");
    EXPECT_EQ(kids[3]["frame"], 2);
    EXPECT_EQ(kids[5]["type"], "circle");
    // The sprite is placed by its centre: 480 less half of 32 * 4 is 416.
    EXPECT_FLOAT_EQ(kids[3]["bounds"]["xMin"].get<float>(), 480 - 64);
}

TEST_F(DriverScene, AMissingTargetStopsTheScriptAtItsLine)
{
    build();
    EXPECT_EQ(runScript("frames 1\n\ntap @redButton\nframes 100\n"), 1);
    EXPECT_NE(err.str().find(":3:"), std::string::npos) << err.str();
    EXPECT_EQ(engine.frameCount(), 1);
}

} // namespace
} // namespace engine
