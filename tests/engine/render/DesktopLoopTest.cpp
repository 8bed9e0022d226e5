/*
 * Drives DesktopLoop with hand-made SDL events and checks what the engine's listeners, content
 * area and screenshots make of them. The fixture opens a 320 by 576 window, hands it to the engine
 * as its renderer and builds the loop on both. Tests then pass events straight to handle(), whose
 * result tells whether the game should go on: true to continue, false to leave. No event queue is
 * pumped, so a change such as a resize has to be followed by its event by hand.
 */
#include "engine/platform/DesktopLoop.hpp"

#include "engine/render/SdlRenderer.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// SDL's dummy video driver gives a real window object with no display behind it, so
// the desktop mapping is tested without X.
class DesktopLoopTest : public ::testing::Test {
protected:
    // Runs before each test; skipping here also skips the test body, so the tests can rely on view
    // and loop being set.
    void SetUp() override
    {
        // Must come before the window is created, because SDL picks its video driver when video
        // starts up.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto window = SdlRenderer::createWindow("test", 320, 576, engine.fonts(), engine.console());
        if (!window)
            GTEST_SKIP() << "no dummy video driver";
        // The raw pointer is taken before the move below empties the unique_ptr. The engine owns
        // the window from then on.
        view = window.get();
        engine.setRenderer(std::move(window));
        loop = std::make_unique<DesktopLoop>(engine, *view);
        SDL_Event resized{};
        resized.type = SDL_WINDOWEVENT;
        resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        // Delivers the first size event by hand, so the content area is laid out for the window
        // before a test looks at it.
        loop->handle(resized);
    }

    // SDL_Event is a union, so motion and button share storage and just the one that matches the
    // type may be filled in. Zeroing it first keeps the unused fields defined.
    static SDL_Event mouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    static SDL_Event window(Uint8 what)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    // The order of these members matters: the engine's initializer uses dir, and destruction runs
    // backwards, so the loop goes before the engine it refers to and the folder goes last.
    testing::TempDir dir;
    Engine engine{testing::testConfig(dir, 320, 576)};
    SdlRenderer* view = nullptr;
    std::unique_ptr<DesktopLoop> loop;
};

TEST_F(DesktopLoopTest, TheMouseIsOneFingerInContentCoordinates)
{
    ASSERT_EQ(engine.display().contentArea().screenWidth(), 320);
    std::vector<std::string> seen;
    // Centred at (320, 576) with the full content size, so it is hit wherever the mouse goes in
    // the window.
    auto pad = engine.display().newRect(nullptr, 320, 576, 640, 1152);
    pad->addTouchListener([&](const TouchEvent& e) {
        seen.push_back(std::string(toString(e.phase)) + " " + std::to_string(int(e.x)) + "," +
                       std::to_string(int(e.y)));
        return true;
    });
    // The window shows the content at half size.
    EXPECT_TRUE(loop->handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20)));
    EXPECT_TRUE(loop->handle(mouse(SDL_MOUSEMOTION, 30, 40)));
    EXPECT_TRUE(loop->handle(mouse(SDL_MOUSEBUTTONUP, 50, 60)));
    EXPECT_TRUE(loop->handle(mouse(SDL_MOUSEMOTION, 70, 80))); // no button: no touch
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::string(toString(TouchPhase::Began)) + " 20,40");
    EXPECT_EQ(seen[1], std::string(toString(TouchPhase::Moved)) + " 60,80");
    EXPECT_EQ(seen[2], std::string(toString(TouchPhase::Ended)) + " 100,120");
}

TEST_F(DesktopLoopTest, KeysWindowEventsAndText)
{
    int shakes = 0;
    engine.input().addAccelerometerListener([&](const AccelerometerEvent& e) {
        // Checked inside the callback, so it covers each jolt that the space key sends.
        EXPECT_FLOAT_EQ(e.xInstant, 1.0f);
        shakes += e.isShake ? 1 : 0;
    });
    std::vector<SystemEventType> system;
    engine.input().addSystemListener([&](const SystemEvent& e) { system.push_back(e.type); });
    std::string typed;
    engine.input().addTextListener([&](const std::string& s) { typed += s; });

    EXPECT_TRUE(loop->handle(key(SDL_KEYDOWN, SDLK_SPACE)));
    EXPECT_EQ(shakes, 1);
    EXPECT_TRUE(loop->handle(window(SDL_WINDOWEVENT_MINIMIZED)));
    EXPECT_TRUE(loop->handle(window(SDL_WINDOWEVENT_MINIMIZED))); // once is enough
    EXPECT_TRUE(loop->handle(window(SDL_WINDOWEVENT_RESTORED)));
    // Two minimize events give a single suspend, so the game does not see a suspend without a
    // resume in between.
    EXPECT_EQ(system,
              (std::vector<SystemEventType>{SystemEventType::ApplicationSuspend, SystemEventType::ApplicationResume}));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds a fixed-size array; this copy is bounded by it and ends with a zero byte.
    SDL_strlcpy(text.text.text, "ok", sizeof text.text.text);
    EXPECT_TRUE(loop->handle(text));
    EXPECT_EQ(typed, "ok");

    // The editing keys reach the text fields by their phone names.
    std::vector<std::string> keys;
    const ListenerId watch = engine.input().addKeyListener([&](const KeyEvent& e) {
        keys.push_back(e.keyName + (e.phase == KeyPhase::Down ? " down" : " up"));
        // Answering false watches the keys without claiming them.
        return false;
    });
    loop->handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    loop->handle(key(SDL_KEYUP, SDLK_BACKSPACE));
    loop->handle(key(SDL_KEYDOWN, SDLK_RETURN));
    loop->handle(key(SDL_KEYDOWN, SDLK_a)); // an ordinary key arrives as text, not as a key
    // Taken off before the Escape checks, so that they run with the claiming listener alone and
    // then with none.
    engine.input().removeListener(watch);
    EXPECT_EQ(keys, (std::vector<std::string>{"backspace down", "backspace up", "enter down"}));

    // Escape is the back key: a claimed one stays in the game, an unclaimed one leaves.
    const ListenerId claim = engine.input().addKeyListener([](const KeyEvent& e) { return e.keyName == "back"; });
    EXPECT_TRUE(loop->handle(key(SDL_KEYDOWN, SDLK_ESCAPE)));
    loop->handle(key(SDL_KEYUP, SDLK_ESCAPE));
    engine.input().removeListener(claim);
    // The same key press as above, but with no listener left to claim it, now asks the loop to
    // end.
    EXPECT_FALSE(loop->handle(key(SDL_KEYDOWN, SDLK_ESCAPE)));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(loop->handle(quit));
}

TEST_F(DesktopLoopTest, AResizedWindowIsLetterboxedAnew)
{
    // The window becomes much wider than the content's shape, so height is the limit: 300 / 1152
    // is about 0.26, smaller than 600 / 640.
    SDL_SetWindowSize(view->window(), 600, 300);
    loop->handle(window(SDL_WINDOWEVENT_SIZE_CHANGED));
    const ContentArea& area = engine.display().contentArea();
    EXPECT_EQ(area.screenWidth(), view->outputSize().first);
    EXPECT_EQ(area.screenHeight(), view->outputSize().second);
    EXPECT_NEAR(area.scale(), 300.0f / 1152.0f, 1e-4f);

    // The window's screenshot is the drawable's size.
    engine.display().newRect(nullptr, 320, 576, 640, 1152)->setFillColor(0, 0, 1);
    // A frame has to be drawn at the new size before there is anything to capture.
    engine.step();
    ASSERT_TRUE(view->saveScreenshot(dir.path() / "window.png"));
    testing::PngImage png(dir.path() / "window.png");
    EXPECT_EQ(png.width(), view->outputSize().first);
    // At that scale the content is about 167 pixels wide and centred, leaving bars of about 217 on
    // each side. So x = 300 falls on the blue rect, while x = 5 is in the left bar.
    EXPECT_EQ(png.at(300, 150).b, 255);
    EXPECT_EQ(png.at(5, 150).b, 0); // the bar
}

} // namespace
} // namespace engine
