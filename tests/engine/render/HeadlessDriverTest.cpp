/*
 * Runs small text scripts through HeadlessDriver and checks the frames counted, the events
 * delivered, the files written and the messages left on failure. A script goes through parseScript
 * into commands, and driver.run() plays them against the engine, stepping frames as it goes. It
 * returns 0 on success and 1 at the first command that fails, with the reason written to err. The
 * fixture's engine keeps its scene and frame count between runs, so tests that need an exact count
 * from zero build an engine of their own or run just once.
 */
#include "engine/platform/HeadlessDriver.hpp"

#include "engine/platform/SceneQuery.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace engine {
namespace {

using testing::TempDir;

// Member order matters here: dir, engine and err are built before driver, which is handed the
// engine and the error stream. Destruction runs the other way, so the driver goes first.
class Driver : public ::testing::Test {
protected:
    Driver() : engine(testing::testConfig(dir, 640, 1152)), driver(engine, err) {}

    // Runs a script; the parse itself must succeed.
    int run(const std::string& script)
    {
        // Parse errors are checked apart from the run, so a result of 1 means that a command
        // failed while it was being played.
        const ScriptParse p = parseScript(script);
        EXPECT_TRUE(p.ok()) << p.error;
        return driver.run(p.commands);
    }

    // A rect that records the touches it took.
    std::shared_ptr<Rect> button(const std::string& name, float x, float y, std::vector<std::string>& log,
                                 Group* parent = nullptr)
    {
        auto r = engine.display().newRect(parent, x, y, 100, 60);
        r->name = name;
        r->addTouchListener([&log, name](const TouchEvent& e) {
            // Logs just the release, so a full tap leaves one entry. The position shows which of
            // several buttons with the same name was hit.
            if (e.phase == TouchPhase::Ended)
                log.push_back(name + "@" + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
            return true;
        });
        return r;
    }

    TempDir dir;
    Engine engine;
    std::ostringstream err;
    HeadlessDriver driver;
};

TEST_F(Driver, WaitsCountFramesOfGameTime)
{
    struct Case {
        const char* script;
        std::int64_t frames;
    };
    const Case cases[] = {
        {"wait 100", 3}, // exactly three frames of 33.3 ms
        {"wait 101", 4}, // at least that long
        {"wait 0", 0},
        {"frames 7", 7},
        {"tap 1 1", 2}, // began on one frame, ended on the next
        {"down 1 1\nmove 2 2\nup 2 2", 3},
        {"shake 4", 4},
        {"suspend\nresume", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir d;
        // A fresh engine for each case, because frameCount keeps growing over an engine's life.
        Engine e(testing::testConfig(d, 640, 1152));
        HeadlessDriver drv(e, err);
        EXPECT_EQ(drv.run(parseScript(c.script).commands), 0);
        EXPECT_EQ(e.frameCount(), c.frames);
    }
}

TEST_F(Driver, FrameLimitCutsTheScriptShortOrRunsOn)
{
    driver.setFrameLimit(5);
    // The tap of a missing object is never reached: the limit ends the run first.
    EXPECT_EQ(run("frames 3\nframes 10\ntap @nowhere\n"), 0);
    EXPECT_EQ(engine.frameCount(), 5);

    TempDir d;
    Engine longer(testing::testConfig(d, 640, 1152));
    HeadlessDriver drv(longer, err);
    drv.setFrameLimit(20);
    EXPECT_EQ(drv.run(parseScript("frames 2").commands), 0);
    // The script uses 2 frames, and the driver runs 18 more to fill the limit.
    EXPECT_EQ(longer.frameCount(), 20);
}

TEST_F(Driver, NoScriptAndNoLimitRunsOneFrame)
{
    // An empty run still steps once.
    EXPECT_EQ(driver.run({}), 0);
    EXPECT_EQ(engine.frameCount(), 1);
}

TEST_F(Driver, TapByNameFindsTheTopmostVisibleObject)
{
    std::vector<std::string> log;
    auto back = button("play", 100, 100, log);
    auto front = button("play", 400, 400, log); // added later: in front
    EXPECT_EQ(run("tap @play"), 0);
    // The same name now has to resolve to the older button behind.
    front->isVisible = false;
    EXPECT_EQ(run("tap @play"), 0);

    // A visible object inside a hidden group does not count either.
    auto hiddenGroup = engine.display().newGroup();
    hiddenGroup->isVisible = false;
    // This is the newest of the three with that name, so it would win if the lookup ignored the
    // hidden parent.
    button("play", 300, 700, log, hiddenGroup.get());
    EXPECT_EQ(run("tap @play"), 0);

    // An invisible touch area (alpha 0) is still a target.
    auto area = button("area", 500, 900, log);
    area->alpha = 0;
    area->isHitTestable = true;
    EXPECT_EQ(run("tap @area"), 0);

    // Taps land on the centres of the rects. The third entry repeats (100, 100), since the button
    // in the hidden group at (300, 700) was passed over.
    EXPECT_EQ(log, (std::vector<std::string>{"play@400,400", "play@100,100", "play@100,100", "area@500,900"}));
}

TEST_F(Driver, TapByTextAndClearFailures)
{
    std::vector<std::string> log;
    auto label = engine.display().newText(nullptr, "Start", 200, 300, font::system, 30);
    label->addTouchListener([&log](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended)
            log.push_back("start");
        return true;
    });
    // Added later and so in front, which means it would be picked if a partial match were enough.
    engine.display().newText(nullptr, "Start later", 200, 600, font::system, 30); // not an exact match

    EXPECT_EQ(run("tap \"Start\""), 0);
    EXPECT_EQ(log, std::vector<std::string>{"start"});

    EXPECT_EQ(run("frames 1\ntap \"Stop\"\nframes 50"), 1);
    // The message carries the script's own line number: the tap of the missing text is on the
    // second line.
    EXPECT_NE(err.str().find(":2:"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Stop"), std::string::npos);
    EXPECT_LT(engine.frameCount(), 50); // the run stopped at the failing line

    // Empties the stream, so the next search cannot match the earlier message.
    err.str("");
    EXPECT_EQ(run("tap @ghost"), 1);
    EXPECT_NE(err.str().find("ghost"), std::string::npos);
}

TEST_F(Driver, ShakeKeysTextAndSystemEvents)
{
    std::vector<std::int64_t> shakeFrames;
    engine.input().addAccelerometerListener([&](const AccelerometerEvent& e) {
        EXPECT_FLOAT_EQ(e.xInstant, 1.0f);
        EXPECT_TRUE(e.isShake);
        shakeFrames.push_back(engine.frameCount());
    });
    std::string typed;
    engine.input().addTextListener([&](const std::string& s) { typed += s; });
    std::vector<SystemEventType> system;
    engine.input().addSystemListener([&](const SystemEvent& e) { system.push_back(e.type); });
    int backs = 0;
    const ListenerId swallow = engine.input().addKeyListener([&](const KeyEvent& e) {
        if (e.keyName == "back" && e.phase == KeyPhase::Down)
            ++backs;
        // Answering true claims the key, which keeps the back key from ending the game in the
        // first run.
        return true;
    });

    EXPECT_EQ(run("shake 3\ntext héllo\nsuspend\nresume\nkey back"), 0);
    // The counts start at 0 because each jolt is delivered before its frame has been counted.
    EXPECT_EQ(shakeFrames, (std::vector<std::int64_t>{0, 1, 2})); // one jolt a frame
    EXPECT_EQ(typed, "héllo");
    EXPECT_EQ(system,
              (std::vector<SystemEventType>{SystemEventType::ApplicationSuspend, SystemEventType::ApplicationResume}));
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(engine.platform().exitRequested());

    // An unclaimed back key leaves the game, as on a phone: the run ends there.
    engine.input().removeListener(swallow);
    // The driver fills up to its limit when a script is short, so ignoring the exit request would
    // take the count to 1000, far above the bound checked below.
    driver.setFrameLimit(1000);
    EXPECT_EQ(run("key back\nframes 10"), 0);
    EXPECT_TRUE(engine.platform().exitRequested());
    EXPECT_LT(engine.frameCount(), 20);
}

TEST_F(Driver, AlertPressesTheTopmostAlertsButton)
{
    std::vector<int> answers;
    // The callback gets the button's number counted from 1, the same number the script uses, so
    // alert 2 presses No.
    engine.alerts().show("Quit?", "Really?", {"Yes", "No"}, [&](int i) { answers.push_back(i); });
    EXPECT_EQ(run("alert 2"), 0);
    EXPECT_EQ(answers, std::vector<int>{2});

    // Answering closed the alert, so the same kind of command now has nothing to press and fails.
    EXPECT_EQ(run("alert 1"), 1); // none open
    EXPECT_NE(err.str().find("no alert"), std::string::npos);

    engine.alerts().show("Saved", "", {"OK"}, [&](int i) { answers.push_back(i); });
    // There is one button, so 3 is out of range. The command fails without answering, and the
    // alert stays open for the tap that follows.
    EXPECT_EQ(run("alert 3"), 1);
    EXPECT_EQ(answers.size(), 1u);
    // The alert's buttons are on screen too: tapping the label answers like a finger would.
    EXPECT_EQ(run("tap \"OK\""), 0);
    EXPECT_EQ(answers, (std::vector<int>{2, 1}));
}

TEST_F(Driver, ScreenshotAndDumpCommandsWriteFiles)
{
    engine.display().newRect(nullptr, 320, 576, 100, 100)->name = "box";
    // The out folder does not exist yet, so the screenshot command has to create it.
    const auto png = dir.path() / "out" / "a.png";
    const auto json = dir.path() / "out" / "a.json";
    // One path is bare and the other quoted, so both ways of writing an argument are covered.
    EXPECT_EQ(run("frames 2\nscreenshot " + png.string() + "\ndump \"" + json.string() + "\""), 0);
    testing::PngImage shot(png);
    EXPECT_EQ(shot.width(), 640);
    EXPECT_EQ(shot.height(), 1152);
    EXPECT_TRUE(std::filesystem::exists(json));

    // No folder can be created there, and the failed write has to show in the run's result.
    EXPECT_EQ(run("screenshot /proc/no/such/place.png"), 1);
}

} // namespace
} // namespace engine
