/*
 * Checks the engine's frame as a whole: the order of its phases, its clocks, and what callbacks
 * may do while a frame runs. Each test builds an engine on a temporary folder, registers callbacks
 * that write to a shared log or counter, and steps whole frames. The first test fixes the order of
 * the phases, and others build on it, such as those on deferred work and on the start time of
 * transitions. Nothing runs between steps, so properties can be read there.
 */
#include "engine/audio/RecordingAudio.hpp"
#include "tests/engine/TestEngine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using enginetest::TestEngine;

namespace {

// A renderer that only notes when it was asked to draw.
class NotingRenderer final : public Renderer {
  public:
    // Keeps a reference to the test's own log, so draws are listed in sequence with the other
    // callbacks.
    explicit NotingRenderer(std::vector<std::string>& log) : m_log(log) {}
    void render(Display&) override { m_log.push_back("render"); }
    bool saveScreenshot(const std::filesystem::path&) override { return false; }

  private:
    std::vector<std::string>& m_log;
};

} // namespace

TEST(FrameLoop, OneFrameRunsTimersTransitionsSpritesListenersAudioHooksRenderInOrder)
{
    TestEngine e;
    std::vector<std::string> log;
    auto rect = e->display().newRect(nullptr, 0, 0, 10, 10);
    auto sheet = ImageSheet::equalFrames("s.png", 10, 10, 2, 20, 10);
    auto sprite = e->display().newSprite(nullptr, sheet, {SequenceData{.name = "a", .start = 1, .count = 2}});
    sprite->addSpriteListener([&](const SpriteEvent& ev) {
        // The start of the sequence is left out, so the log holds only what the sprite reports
        // later.
        if (ev.phase != SpritePhase::Began)
            log.push_back("sprite");
    });
    sprite->play();
    // This timer and the transition of time 0 both finish in frame 1, so one frame shows both
    // phases.
    e->timers().performWithDelay(1, [&] { log.push_back("timer"); });
    e->transitions().to(rect, {.time = 0, .x = 5, .onComplete = [&] { log.push_back("transition"); }});
    e->addEnterFrameListener([&] { log.push_back("enterFrame"); });
    const SoundHandle beep = e->audio().loadSound("beep.wav");
    e->audio().play(beep, {.onComplete = [&](bool) { log.push_back("audio"); }});
    e->addFrameHook([&](double dt) {
        EXPECT_DOUBLE_EQ(dt, Engine::frameMs);
        log.push_back("hook");
    });
    e->setRenderer(std::make_unique<NotingRenderer>(log));

    e->advance(1000); // the sound (one second, no file) ends on frame 30
    // Guards the iterator arithmetic below against a log that is too short.
    ASSERT_GE(log.size(), 7u);
    // Frame 1 has no audio entry, because the sound is still playing.
    const std::vector<std::string> first(log.begin(), log.begin() + 6);
    EXPECT_EQ(first, (std::vector<std::string>{"timer", "transition", "sprite", "enterFrame", "hook", "render"}));
    // In frame 30 the timer and the transition are long gone, and the audio completion falls
    // between the listeners and the hook.
    const std::vector<std::string> last(log.end() - 5, log.end());
    EXPECT_EQ(last, (std::vector<std::string>{"sprite", "enterFrame", "audio", "hook", "render"}));
}

TEST(FrameLoop, ClockCountsFramesWithoutDrift)
{
    TestEngine e;
    EXPECT_EQ(e->getTimer(), 0.0);
    e->run(3);
    EXPECT_EQ(e->frameCount(), 3);
    EXPECT_NEAR(e->getTimer(), 100.0, 1e-9);
    e->run(30 * 3600); // an hour of frames
    // After 108,000 frames the error must stay under a millionth of a millisecond, which rules out
    // a clock that gathers rounding errors.
    EXPECT_NEAR(e->getTimer(), 100.0 + 3600.0 * 1000.0, 1e-6);
    const auto before = e->frameCount();
    // Rounding must not turn 100 ms into a fourth frame.
    e->advance(100); // at least 100 ms: three frames exactly
    EXPECT_EQ(e->frameCount() - before, 3);
    e->advance(1); // a partial frame still takes a whole one
    EXPECT_EQ(e->frameCount() - before, 4);
}

TEST(FrameLoop, WallClockFollowsGameTimeFromTheEpochWhenSet)
{
    TestEngine e([](EngineConfig& c) { c.clockEpoch = 1'700'000'000; });
    EXPECT_EQ(e->clock().now(), 1'700'000'000);
    e->run(29);
    EXPECT_EQ(e->clock().now(), 1'700'000'000); // 966 ms: whole seconds only
    // Frame 30 is at 1000 ms. A time that rounded to just below it would lose the whole second.
    e->step();
    EXPECT_EQ(e->clock().now(), 1'700'000'001);

    TestEngine system;
    const auto t = system->clock().now();
    EXPECT_GT(t, 1'600'000'000); // the real clock when no epoch is given
}

TEST(FrameLoop, EnterFrameListenersMayRemoveThemselvesAndAddOthers)
{
    TestEngine e;
    std::vector<std::string> log;
    // Captured by reference, because the id is known only after the listener has been added. No
    // listener runs before the first step, so it is set in time.
    ListenerId selfId = 0;
    selfId = e->addEnterFrameListener([&] {
        log.push_back("once");
        e->removeEnterFrameListener(selfId);
        e->addEnterFrameListener([&] { log.push_back("added"); });
    });
    ListenerId victim = 0;
    e->addEnterFrameListener([&] {
        log.push_back("second");
        // The removal takes effect during the dispatch, not after it.
        e->removeEnterFrameListener(victim); // removing a later one: it does not run this frame
    });
    victim = e->addEnterFrameListener([&] { log.push_back("victim"); });

    e->step();
    EXPECT_EQ(log, (std::vector<std::string>{"once", "second"}));
    log.clear();
    e->step();
    // The listener added in the first frame missed that frame and now runs last, after those that
    // were there before it.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "added"}));
}

TEST(FrameLoop, ScopeEndsItsTimersTransitionsAndListeners)
{
    TestEngine e;
    int frames = 0, timers = 0, completions = 0;
    auto rect = e->display().newRect(nullptr, 0, 0, 10, 10);
    {
        // Whatever is given this scope's token ends at the closing brace, with no separate cancel.
        Scope scope;
        e->addEnterFrameListener([&] { ++frames; }, scope.token());
        e->timers().performWithDelay(
            50, [&] { ++timers; }, 0, scope.token()); // at 66.7 and 100 ms
        e->transitions().to(rect,
                            {.time = 500, .x = 100, .onComplete = [&] { ++completions; }, .scope = scope.token()});
        e->run(3);
        EXPECT_EQ(frames, 3);
        EXPECT_EQ(timers, 2);
        // 100 of 500 ms have passed, so the rectangle is on its way and far from its end.
        EXPECT_GT(rect->x, 0.0f);
    }
    const float xAtEnd = rect->x;
    e->run(30);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(timers, 2);
    EXPECT_EQ(completions, 0);
    // The ended transition leaves x where it was, neither finished nor put back, and its
    // completion does not run.
    EXPECT_EQ(rect->x, xAtEnd);
    EXPECT_EQ(e->timers().activeCount(), 0u);
    EXPECT_EQ(e->transitions().activeCount(), 0u);

    Scope renewed;
    const ScopeToken old = renewed.token();
    // Renewing ends what was tied to the old token, while the same scope hands out live ones
    // again. A default token counts as alive, so work without a scope is not dropped.
    renewed.renew();
    EXPECT_FALSE(old.alive());
    EXPECT_TRUE(renewed.token().alive());
    EXPECT_TRUE(ScopeToken{}.alive());
}

TEST(FrameLoop, DeferredWorkRunsAfterTheDispatchInTheSameFrame)
{
    TestEngine e;
    std::vector<std::string> log;
    e->addEnterFrameListener([&] {
        if (e->frameCount() != 1)
            return;
        // Deferred work waits until all listeners of the frame have run. Work deferred from inside
        // it still runs in the same frame, after it.
        e->defer([&] {
            log.push_back("deferred");
            e->defer([&] { log.push_back("nested"); });
        });
        log.push_back("listener");
    });
    e->addEnterFrameListener([&] { log.push_back("later listener"); });
    e->step();
    EXPECT_EQ(log, (std::vector<std::string>{"listener", "later listener", "deferred", "nested"}));
}

TEST(FrameLoop, DefaultsAreTheRecordingAudioAndTheGivenScreen)
{
    TestEngine e([](EngineConfig& c) {
        c.screenWidth = 1440;
        c.screenHeight = 2560;
    });
    EXPECT_NE(dynamic_cast<RecordingAudio*>(&e->audio()), nullptr);
    EXPECT_EQ(e->display().contentArea().screenWidth(), 1440);
    // 2560 / 1152 is about 2.22.
    EXPECT_FLOAT_EQ(e->display().contentArea().scale(), 2560.0f / 1152.0f); // the height decides
    EXPECT_EQ(e->platform().deviceId(), "test-device");
    EXPECT_EQ(e->platform().platformName(), "Linux");
}

TEST(FrameLoop, TextIsMeasuredThroughTheEngineFonts)
{
    TestEngine e;
    auto text = e->display().newText(nullptr, "Hello", 0, 0, font::system, 24);
    // The text has its size as soon as it is made, and again after setText, without a frame being
    // run. It has to match what the fonts measure for the same string.
    const TextMetrics m = e->fonts().measure(font::system, 24, "Hello", 0);
    EXPECT_GT(text->width, 0.0f);
    EXPECT_FLOAT_EQ(text->width, m.width);
    EXPECT_FLOAT_EQ(text->height, m.height);
    const float oneWord = text->width;
    text->setText("Hello Hello");
    EXPECT_GT(text->width, oneWord);
}

TEST(FrameLoop, TransitionsStartAtTheTimeOfTheFrameThatMadeThem)
{
    TestEngine e;
    auto byTimer = e->display().newRect(nullptr, 0, 0, 10, 10);
    auto byListener = e->display().newRect(nullptr, 0, 0, 10, 10);
    // Timers run before the transitions of a frame and listeners after them. Both of these must
    // still count from 100 ms. If the clock were set only when transitions update, the one made by
    // the timer would start from the previous frame's time and be a frame ahead.
    e->timers().performWithDelay(100, [&] { e->transitions().to(byTimer, {.time = 100, .x = 100}); });
    e->addEnterFrameListener([&] {
        if (e->frameCount() == 3) e->transitions().to(byListener, {.time = 100, .x = 100});
    });
    e->run(3); // the timer fires on frame 3 (100 ms); its transition is at progress 0 then
    EXPECT_FLOAT_EQ(byTimer->x, 0);
    EXPECT_FLOAT_EQ(byListener->x, 0);
    e->step(); // both are a frame in: a third of the way
    EXPECT_NEAR(byTimer->x, 100.0f / 3, 1e-3f);
    EXPECT_NEAR(byListener->x, 100.0f / 3, 1e-3f);
    // Frame 6 is at 200 ms, the full 100 ms after both were made.
    e->run(2);
    EXPECT_FLOAT_EQ(byTimer->x, 100);
    EXPECT_FLOAT_EQ(byListener->x, 100);
}
