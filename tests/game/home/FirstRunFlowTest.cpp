/*
 * Follows a first launch from the splash through the light bars to the pick screen, and from a
 * pick to the saved egg and the built home. firstLaunch runs the real boot and returns once the
 * pick view exists, so the tests that use it start on that screen. RowsSaveTheirCreatureAndLine
 * goes round the intro by calling launchGame and pickRow itself. Time moves only when a test steps
 * or waits, so the waits between checks are part of what is tested.
 */
#include "engine/ui/ScrollView.hpp"
#include "game/store/PetSaveRecord.hpp"
#include "tests/game/home/HomeTestSupport.hpp"

#include <cmath>
#include <gtest/gtest.h>

using home_test::centreOf;
using home_test::countOnStage;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Splash (1200 ms), 100 ms, twenty bars (about 7950 ms), with room for the frame steps.
constexpr double kIntroMaxMs = 1200 + 100 + 7950 + 1000;
// Waited after the pick view appears and before starter1's position is read, with 100 ms to spare.
constexpr double kSlideInMs = 1000 + 100;

// A first launch up to the moment the pick screen opens.
std::unique_ptr<GameHarness> firstLaunch(std::string platform = "Linux")
{
    HarnessOptions options;
    options.platform = std::move(platform);
    // The default stub would end the boot at a counter, and the pick view awaited below would
    // never open.
    options.stubLaunchGame = false;
    auto h = std::make_unique<GameHarness>(options);
    // Emptied before boot so that no hook takes part in the launch.
    h->game->home.hooks = {};
    h->boot();
    // EXPECT does not end the helper, so after a timeout the harness is still returned and the
    // calling test goes on to its own checks.
    EXPECT_TRUE(home_test::waitUntil(
        *h, [&] { return h->game->home.firstRun.pickView() != nullptr; }, kIntroMaxMs));
    return h;
}

// Sends one phase and runs one frame, so a drag is seen as separate moves. The touch id stays 0,
// which ties the phases together as one finger.
void touch(GameHarness& h, engine::TouchPhase phase, engine::Point p)
{
    h.engine->input().touch(phase, p.x, p.y, 0, h.engine->getTimer());
    h.engine->step();
}

} // namespace

TEST(FirstRun, FirstLaunchPlaysTheIntroThenAPickSavesTheEggAndBuildsTheHome)
{
    auto h = firstLaunch();
    EXPECT_EQ(h->game->home.firstRun.lightBarsStarted, 20);
    EXPECT_EQ(h->game->home.firstRun.lightBarsDone, 20);
    // The intro may not end early either: 1200 + 100 + 7950 is 9250 ms, less 1 ms for rounding.
    // Together with kIntroMaxMs this brackets it between 9249 and 10250 ms.
    EXPECT_GE(h->engine->getTimer(), 1200 + 100 + 7950 - 1);
    h->waitMs(kSlideInMs);
    ASSERT_NE(h->find("starter1"), nullptr);
    EXPECT_EQ(countOnStage(*h, "lightBar"), 0);
    EXPECT_NE(h->find("bootBackground"), nullptr);
    // The cast gives null both for a missing object and for one that is not a Text, so a single
    // check covers both.
    auto prompt = std::dynamic_pointer_cast<engine::Text>(h->find("pickPrompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), "Tap A Monster To Start");
    EXPECT_NEAR(prompt->x, 325.0f, 0.5f);
    EXPECT_EQ(countOnStage(*h, "starterLabel1"), 0);
    EXPECT_NEAR(centreOf(h->find("starter1")).x, 320.0f, 1.0f);

    // Two taps before the light is in: only the first counts.
    ASSERT_TRUE(h->tapNamed("starter1"));
    ASSERT_TRUE(h->tapNamed("starter1"));
    // The pick alone builds nothing: the home appears only after the light has come in, and until
    // then the boot background stays.
    EXPECT_FALSE(h->game->home.isBuilt());
    EXPECT_NE(h->find("bootBackground"), nullptr);
    h->waitMs(1000);
    EXPECT_TRUE(h->game->home.isBuilt());
    EXPECT_EQ(h->find("bootBackground"), nullptr);
    EXPECT_EQ(h->find("creaturePick"), nullptr);
    EXPECT_EQ(countOnStage(*h, "petSprite"), 1);
    // rfind with position 0 tests for a prefix. One matching line means that the intro, the pick
    // screen and the home together created a single image sheet.
    EXPECT_EQ(std::count_if(h->lines().begin(), h->lines().end(),
                            [](const std::string& l) { return l.rfind("imageSheet created = ", 0) == 0; }),
              1);
    // The light covers the build, then fades away.
    auto light = h->find("pickLight");
    ASSERT_NE(light, nullptr);
    // The last child of the stage is drawn on top, so the light hides the home while it is put
    // together.
    EXPECT_EQ(h->engine->display().stage().children().back(), light);
    h->waitMs(1600);
    EXPECT_EQ(h->find("pickLight"), nullptr);

    // Starts from the default record and changes just what the pick may change, so comparing the
    // whole file also catches an unwanted write to another key.
    auto record = game::defaultSaveRecord();
    record["glimmet"] = "quenlipEgg";
    record["level"] = 5;
    record["bgColor"] = "colorBackgrounds/blue.png";
    const auto base = h->game->home.growth.getBaseStats("quenlipEgg");
    const auto gain = h->game->home.growth.getLevelGain("quenlipEgg");
    // The pick sets level 5, so each stat is the base plus five gains.
    record["speed"] = base.speed + 5 * gain.speed;
    record["power"] = base.power + 5 * gain.power;
    record["defence"] = base.defence + 5 * gain.defence;
    record["HP"] = base.HP + 5 * gain.HP;
    nlohmann::json flags = nlohmann::json::array();
    for (int i = 0; i < 60; ++i) {
        flags.push_back(false);
    }
    // The JSON array counts from 0, so index 15 is the entry that getNewNewSaveArray(16) reads. It
    // holds the line chosen on the pick screen.
    flags[15] = "pyrondel";
    nlohmann::json values = nlohmann::json::array();
    for (int i = 0; i < 30; ++i) {
        values.push_back(false);
    }
    EXPECT_EQ(h->readJson("finalSave.txt"), record);
    EXPECT_EQ(h->readJson("newNewSaveArra.txt"), flags);
    EXPECT_EQ(h->readJson("newSaveArray.1.1.txt"), values);
    EXPECT_TRUE(h->game->home.state.flags.isEgg);
}

TEST(FirstRun, RowsSaveTheirCreatureAndLine)
{
    // Several rows hand out the same egg and differ only in the line kept in flag entry 16: rows 1
    // and 2 both save quenlipEgg, but with pyrondel and gillomar. The row without an egg, such as
    // 6, saves the same name in both places.
    struct Case {
        int row;
        const char* creature;
        const char* line;
    };
    const Case cases[] = {{1, "quenlipEgg", "pyrondel"}, {2, "quenlipEgg", "gillomar"}, {3, "falquinEgg", "pinnabel"},
                          {7, "falquinEgg", "verdasso"}, {6, "rubrosk", "rubrosk"},     {16, "skitrel", "skitrel"}};
    for (const auto& c : cases) {
        auto h = home_test::bootedGame();
        h->game->home.launchGame();
        h->game->home.firstRun.pickRow(c.row);
        EXPECT_EQ(h->game->saveRecord.getSaveArray("glimmet"), c.creature) << c.row;
        EXPECT_EQ(h->game->saveRecord.getSaveArray("level"), 5) << c.row;
        EXPECT_EQ(h->game->flagStore.getNewNewSaveArray(16), c.line) << c.row;
    }
}

TEST(FirstRun, DraggingARowScrollsPicksNothingAndRemovesTheHintForGood)
{
    auto h = firstLaunch();
    h->waitMs(kSlideInMs);
    auto arrow = h->find("pickArrow");
    ASSERT_NE(arrow, nullptr);
    const auto start = centreOf(h->find("starter1"));
    touch(*h, engine::TouchPhase::Began, start);
    // A short move comes first, then one that ends 200 units left of the start, so the touch has
    // clearly become a drag when it is lifted over the row.
    touch(*h, engine::TouchPhase::Moved, {start.x - 3, start.y});
    touch(*h, engine::TouchPhase::Moved, {start.x - 200, start.y});
    touch(*h, engine::TouchPhase::Ended, {start.x - 200, start.y});
    h->waitMs(2000);
    EXPECT_FALSE(h->game->home.firstRun.isPicked());
    EXPECT_EQ(h->game->saveRecord.getSaveArray("glimmet"), "nothing");
    // The pointer taken earlier keeps the arrow alive, so it can be asked about its removal after
    // it has left the stage.
    EXPECT_TRUE(arrow->isRemoved());
    // Dragging to the left gives the view a negative x position.
    EXPECT_LT(h->game->home.firstRun.pickView()->getContentPosition().x, -1.0f);
    // The hint's loop has ended: the hand stays removed and nothing was brought back.
    h->waitMs(3000);
    EXPECT_EQ(h->find("pickHand"), nullptr);
}

TEST(FirstRun, HintMovesTheHandAlongTheArrowAfterTwoSeconds)
{
    auto h = firstLaunch();
    const double opened = h->engine->getTimer();
    auto hand = h->find("pickHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->x, 431.5f, 0.01f);
    // The hand rests at 431.5 for two seconds and then takes one more to reach 186.2, hence about
    // 3000 ms after opening. The limit of 3200 leaves room for frame steps.
    ASSERT_TRUE(home_test::waitUntil(
        *h, [&] { return std::fabs(hand->x - 186.2f) < 0.5f; }, 3200));
    EXPECT_NEAR(h->engine->getTimer() - opened, 3000, 100);
    // From here the hand swings between 453.8 and 186.2, about a second each way; the return goes
    // past its first position.
    ASSERT_TRUE(home_test::waitUntil(
        *h, [&] { return std::fabs(hand->x - 453.8f) < 0.5f; }, 1100));
    ASSERT_TRUE(home_test::waitUntil(
        *h, [&] { return std::fabs(hand->x - 186.2f) < 0.5f; }, 1100));
    auto& stage = h->engine->display().stage();
    // A higher index is drawn later, so the hand must lie above the background.
    EXPECT_GT(stage.indexOf(hand.get()), stage.indexOf(h->find("bootBackground").get()));
}

TEST(FirstRun, AndroidShowsTheStringTablePromptAndTheLabels)
{
    auto h = firstLaunch("Android");
    auto prompt = std::dynamic_pointer_cast<engine::Text>(h->find("pickPrompt"));
    ASSERT_NE(prompt, nullptr);
    // Android takes the prompt from the string table, whereas Linux shows the fixed English text
    // tested above.
    EXPECT_EQ(prompt->text(), std::string(h->game->strings(90)));
    auto label = std::dynamic_pointer_cast<engine::Text>(h->find("starterLabel11"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Esevandrel");
}
