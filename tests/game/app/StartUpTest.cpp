/*
 * Follows the game from boot to the end of its splash screen. Each test boots a harness with its
 * own documents folder and then reads back what start-up left behind: printed lines, save files,
 * analytics events, display objects and played sounds. The sound test boots twice on one folder,
 * because a saved setting matters only to the launch after it.
 */
#include "tests/game/harness/GameHarness.hpp"

#include <gtest/gtest.h>

#include <fstream>

using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Each line of the file is one JSON object, and only its event name is kept, in the order written.
// A missing file gives an empty list, because the first getline fails; a line without an event
// name throws.
std::vector<std::string> analyticsEvents(const GameHarness& h)
{
    std::vector<std::string> events;
    std::ifstream in(h.documents() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
    }
    return events;
}

// Gives the first match, or -1 when the line is absent, so a caller must rule out -1 before
// comparing positions.
std::ptrdiff_t indexOf(const std::vector<std::string>& lines, const std::string& line)
{
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
}

} // namespace

TEST(StartUp, FirstLaunchCreatesTheThreeFilesInOrderAndStartsOffline)
{
    GameHarness h;
    h.boot();
    EXPECT_TRUE(h.printed("Internet access is not available"));
    EXPECT_TRUE(h.printed("lag en default"));
    // Flag store, value store, then the pet save record.
    const auto& lines = h.lines();
    // Two stores print this same line, so only the first is located here; the count further down
    // accounts for the second.
    const auto firstList = indexOf(lines, "Created iroNvaunt Save File");
    const auto record = indexOf(lines, "Created File");
    ASSERT_GE(firstList, 0);
    ASSERT_GT(record, firstList);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Created iroNvaunt Save File"), 2);

    const auto flags = h.readJson("newNewSaveArra.txt");
    const auto values = h.readJson("newSaveArray.1.1.txt");
    const auto saved = h.readJson("finalSave.txt");
    ASSERT_TRUE(flags.is_array());
    EXPECT_EQ(flags.size(), 60u);
    ASSERT_TRUE(values.is_array());
    EXPECT_EQ(values.size(), 30u);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved.at("save"), 1);
    EXPECT_EQ(saved.at("sound"), true);
    EXPECT_FALSE(h.game->multiplayer.lobbySubscribed);
}

TEST(StartUp, AnalyticsOnAndroidOnlyAndInOrder)
{
    // An empty expected list stands for a platform on which nothing is logged.
    struct Case {
        const char* platform;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Android", {"Boot-Up", "ver 1.8.2", "version 1.7.1"}},
        {"Linux", {}},
        {"iPhone OS", {}},
    };
    for (const auto& c : cases) {
        HarnessOptions options;
        options.platform = c.platform;
        GameHarness h(options);
        h.boot();
        EXPECT_EQ(analyticsEvents(h), c.expected) << c.platform;
        h.game->analytics.log("later");
        // Where logging is on, the three start-up events and "later" make 4; elsewhere the extra
        // call must leave nothing as well.
        EXPECT_EQ(analyticsEvents(h).size(), c.expected.empty() ? 0u : 4u) << c.platform;
    }
}

TEST(StartUp, SplashCallsLaunchGameOnceAfterAbout1200msThenClearsItself)
{
    GameHarness h;
    h.boot();
    EXPECT_NE(h.find("splashTitle"), nullptr);
    // 1100 ms is just short of the 1200 ms the splash needs; the 300 ms after it reach 1400 ms,
    // enough for 1200 ms and the rounding of four waits up to frames.
    h.waitMs(1100);
    EXPECT_EQ(h.launchGameCalls, 0);
    h.waitMs(300);
    EXPECT_EQ(h.launchGameCalls, 1);
    // Four chained waits, each ending on a frame boundary.
    EXPECT_GE(h.launchGameAtMs, 1200.0);
    EXPECT_LE(h.launchGameAtMs, 1200.0 + 4 * engine::Engine::frameMs);
    EXPECT_NE(h.find("splashTitle"), nullptr); // fading out
    h.waitMs(300);
    EXPECT_EQ(h.find("splashTitle"), nullptr);
    EXPECT_EQ(h.find("splashFirst"), nullptr);
    EXPECT_EQ(h.find("splashSecond"), nullptr);
    // A long wait after the splash is gone, to catch a timer that would launch the game a second
    // time.
    h.waitMs(5000);
    EXPECT_EQ(h.launchGameCalls, 1);
}

TEST(StartUp, BlueBackgroundCoversTheWholeScreenUnderEverything)
{
    GameHarness h;
    h.boot();
    auto bg = h.find("bootBackground");
    ASSERT_NE(bg, nullptr);
    auto& stage = h.engine->display().stage();
    // Child 0 is drawn first and therefore lies under everything else on the stage.
    EXPECT_EQ(stage.child(0), bg);
    const auto b = bg->contentBounds();
    auto& area = h.engine->display().contentArea();
    // Compared with the actual screen area, which can reach beyond the nominal content on some
    // screen shapes; the background may be larger but not smaller.
    EXPECT_LE(b.xMin, area.screenOriginX());
    EXPECT_LE(b.yMin, area.screenOriginY());
    EXPECT_GE(b.xMax, area.screenOriginX() + area.actualContentWidth());
    EXPECT_GE(b.yMax, area.screenOriginY() + area.actualContentHeight());
    EXPECT_NEAR(bg->fill.color.g, 95.0f / 255.0f, 1e-4);
    EXPECT_NEAR(bg->fill.color.b, 203.0f / 255.0f, 1e-4);
}

TEST(StartUp, SavedSoundSettingGatesTheBeep)
{
    struct Case {
        nlohmann::json saved;
        size_t beepsPerTwoCalls;
    };
    // Only the JSON value true turns the beep on: null and the string "true" both leave it silent.
    const Case cases[] = {{true, 2}, {false, 0}, {nullptr, 0}, {"true", 0}};
    for (const auto& c : cases) {
        // A new folder for each case, so a setting saved by one cannot reach the next.
        testing_support::TempDir docs;
        {
            // This first launch only writes the setting. It ends with the scope, before the second
            // launch opens the same folder.
            GameHarness first({}, docs.path());
            first.boot();
            first.game->saveRecord.setSaveArray("sound", c.saved);
        }
        GameHarness h({}, docs.path());
        h.boot();
        // Sounds recorded during start-up lie before this index and are left out of the count.
        const auto before = h.audio().records().size();
        h.game->sound.playBeep();
        h.game->sound.playBeep();
        size_t beeps = 0;
        for (size_t i = before; i < h.audio().records().size(); ++i) {
            beeps += h.audio().records()[i].name == "sounds/beep.mp3" ? 1 : 0;
        }
        EXPECT_EQ(beeps, c.beepsPerTwoCalls) << c.saved.dump();
    }
}
