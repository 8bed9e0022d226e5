/*
 * Checks what the home screen puts on the stage, what it takes from the save record, and what a
 * teardown and rebuild leave behind. Most tests start with homeWith, which boots a game with empty
 * hooks, writes the given save keys and then runs launchGame, because the build reads the keys.
 * Tests that need hooks of their own use bootedGame, set the hooks and keys, and call launchGame
 * themselves. Results are read from named stage objects, from the shared state in game->home and
 * from the save record. Calling clearHomeScreen and then buildHomeScreen repeats the build without
 * a new launch.
 */
#include "game/home/HomeImageTables.hpp"
#include "tests/game/home/HomeTestSupport.hpp"

#include <gtest/gtest.h>

using home_test::countOnStage;
using home_test::homeWith;
using testing_support::GameHarness;

namespace {

// Gives an empty string for a null object as well as for one that is not an image, so a missing
// object fails the path comparison instead of crashing the test.
std::string imagePath(const engine::DisplayPtr& object)
{
    auto image = std::dynamic_pointer_cast<engine::Image>(object);
    return image ? image->path : std::string();
}

} // namespace

// Only glimmet is written here, so both colours are the ones a save has without a choice by the
// player. The background key then holds a usable path, while buttonColor reads "nothing" and still
// gives the plain images under buttons/.
TEST(HomeScreen, NewSaveBuildsBlueRoomBlueButtonsAndTheCreatureInOrder)
{
    auto h = homeWith({{"glimmet", "pyrondel"}});
    auto& home = h->game->home;
    EXPECT_EQ(h->find("bootBackground"), nullptr);
    EXPECT_EQ(h->game->saveRecord.getSaveArray("bgColor"), "colorBackgrounds/blue.png");
    EXPECT_EQ(h->game->saveRecord.getSaveArray("buttonColor"), "nothing");
    EXPECT_EQ(imagePath(h->find("background")), "colorBackgrounds/blue.png");

    const char* buttons[] = {"statsButtonTouch", "foodButtonTouch", "cleanButtonTouch", "medicalButtonTouch",
                             "battleButtonTouch"};
    const char* paths[] = {"buttons/statsButton.png", "buttons/foodButton.png", "buttons/cleanButton.png",
                           "buttons/medicalButton.png", "buttons/battleButton.png"};
    ASSERT_NE(home.actionButtons, nullptr);
    EXPECT_EQ(home.actionButtons->numChildren(), 5);
    EXPECT_FLOAT_EQ(home.actionButtons->y, 80.0f);
    for (int i = 0; i < 5; ++i) {
        auto button = h->find(buttons[i]);
        ASSERT_NE(button, nullptr) << buttons[i];
        // The position in the group is checked as well as the name, because a lookup by name would
        // succeed in whatever order the buttons were added.
        EXPECT_EQ(home.actionButtons->child(i), button);
        EXPECT_EQ(imagePath(button), paths[i]);
        // The buttons stand 120 apart starting at 80, so the fifth is at 80 + 120 * 4 = 560. These
        // are positions inside the group, whose own y of 80 was checked above.
        EXPECT_FLOAT_EQ(button->x, 80.0f + 120.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(button->y, 950.0f);
        EXPECT_FLOAT_EQ(button->xScale, 0.8f);
    }

    // Background behind the bar, the bar behind the creature.
    auto& stage = h->engine->display().stage();
    // Children of the stage are drawn in index order, so a lower index lies further back.
    const int bg = stage.indexOf(h->find("background").get());
    const int bar = stage.indexOf(home.actionButtons.get());
    const int pet = stage.indexOf(home.petSprite.get());
    EXPECT_LT(bg, bar);
    EXPECT_LT(bar, pet);
    EXPECT_EQ(home.petSprite->name, "petSprite");
    EXPECT_EQ(home.petSprite->sequence(), "standing");
    EXPECT_TRUE(home.petSprite->isPlaying());
    EXPECT_FLOAT_EQ(home.petSprite->x, 320.0f);
    // Height and scale depend on the creature, so they are asked of home by key instead of being
    // written here as numbers.
    EXPECT_FLOAT_EQ(home.petSprite->y, home.homeYOf("pyrondel"));
    EXPECT_FLOAT_EQ(home.petSprite->xScale, home.creatureScaleOf("pyrondel"));
    EXPECT_EQ(home.petSprite->sheet()->path(), "imageSheets/pyrondelSprite.png");
}

TEST(HomeScreen, SavedColoursAreUsedAndDamagedOnesFallBackToBlue)
{
    struct Case {
        nlohmann::json bgColor;
        nlohmann::json buttonColor;
        const char* background;
        const char* statsButton;
    };
    // The first two rows are valid choices, where the number selects the button set: 4 gives red
    // and 1 gives dark blue. The third has a number where a path belongs and a button number that
    // ends in the plain set. The last has the word "nothing" in both keys.
    const Case cases[] = {
        {"colorBackgrounds/blackandred.png", 4, "colorBackgrounds/blackandred.png", "colorButtons/redStatsButton.png"},
        {"colorBackgrounds/red.png", 1, "colorBackgrounds/red.png", "colorButtons/darkBlueStatsButton.png"},
        {42, 9, "colorBackgrounds/blue.png", "buttons/statsButton.png"},
        {"nothing", "nothing", "colorBackgrounds/blue.png", "buttons/statsButton.png"},
    };
    for (const auto& c : cases) {
        auto h = homeWith({{"glimmet", "brontell"}, {"bgColor", c.bgColor}, {"buttonColor", c.buttonColor}});
        EXPECT_EQ(imagePath(h->find("background")), c.background) << c.bgColor.dump();
        EXPECT_EQ(imagePath(h->find("statsButtonTouch")), c.statsButton) << c.buttonColor.dump();
        // The fallback affects only what is drawn. A saved 9 shows the plain buttons but is still
        // 9 in the record after the build.
        EXPECT_EQ(h->game->saveRecord.getSaveArray("buttonColor"), c.buttonColor);
    }
}

TEST(HomeScreen, LevelFloorRaisesOnlyLevelsBelowFive)
{
    struct Case {
        nlohmann::json saved;
        nlohmann::json after;
    };
    // 4 is the last level that is raised and 5 the first that is kept. A null or false value
    // counts as too low and is also written back as 5.
    const Case cases[] = {{0, 5}, {4, 5}, {5, 5}, {20, 20}, {nullptr, 5}, {false, 5}};
    for (const auto& c : cases) {
        auto h = homeWith({{"glimmet", "quivlet"}, {"level", c.saved}});
        EXPECT_EQ(h->game->saveRecord.getSaveArray("level"), c.after) << c.saved.dump();
    }
}

TEST(HomeScreen, FlagsStartFromTheirValuesAtEveryBuildAndEggFollowsTheKey)
{
    auto h = homeWith({{"glimmet", "smerloEgg"}});
    auto& home = h->game->home;
    EXPECT_TRUE(home.state.flags.isEgg);
    EXPECT_TRUE(home.state.flags.isWalkAllowed);
    // These values all differ from the starting ones, so a rebuild that skipped the reset would be
    // noticed in the checks below.
    home.state.flags.isHurt = true;
    home.state.flags.isSick = true;
    home.state.flags.isMenuOpen = true;
    home.state.walk.walkCount = 33;
    home.state.walk.walkDirection = game::WalkDirection::none;
    // The key changes from an egg to a hatched form before the rebuild, so isEgg can turn false
    // only if the build reads the key again.
    h->game->saveRecord.setSaveArray("glimmet", "smerlo");
    home.clearHomeScreen();
    home.buildHomeScreen();
    EXPECT_FALSE(home.state.flags.isHurt);
    EXPECT_FALSE(home.state.flags.isSick);
    EXPECT_FALSE(home.state.flags.isMenuOpen);
    EXPECT_FALSE(home.state.flags.isEgg);
    EXPECT_EQ(home.state.walk.walkCount, 0);
    EXPECT_EQ(home.state.walk.walkDirection, game::WalkDirection::left);
    // The offset follows the height of the display. A content height of 1136, for example, would
    // give 1136 - 1060 = 76.
    EXPECT_FLOAT_EQ(home.state.battleHudOffset, h->engine->display().actualContentHeight() - 1060.0f);
}

TEST(HomeScreen, RecolouredButtonsLieOverTheGlobalsWhichKeepTheTouches)
{
    auto h = homeWith({{"glimmet", "pyrondel"}});
    auto& home = h->game->home;
    int statsTouches = 0;
    int battleTouches = 0;
    // The listeners go on the original buttons before any recolouring, since those are the objects
    // that must go on receiving touches once they are covered.
    home.statsButtonTouch->addTouchListener([&](const engine::TouchEvent& e) {
        // Only the Ended phase is counted, so one complete tap adds one however many phases it
        // sends.
        statsTouches += e.phase == engine::TouchPhase::Ended ? 1 : 0;
        return true;
    });
    home.battleButtonTouch->addTouchListener([&](const engine::TouchEvent& e) {
        battleTouches += e.phase == engine::TouchPhase::Ended ? 1 : 0;
        return true;
    });
    home.setButtonColor(2);
    home.recolourButtons(home.getButtonColor().get<int>());
    // Five overlays join the five original buttons in the same group, which therefore stay in
    // place underneath.
    EXPECT_EQ(home.actionButtons->numChildren(), 10);
    auto overlay = h->find("recolouredStatsButton");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(imagePath(overlay), "colorButtons/greenStatsButton.png");
    EXPECT_GT(home.actionButtons->indexOf(overlay.get()), home.actionButtons->indexOf(home.statsButtonTouch.get()));

    // The taps are aimed at the overlays, yet the counters belong to the covered buttons. A count
    // of exactly 1 shows that each tap gets through and is not delivered twice.
    ASSERT_TRUE(h->tapNamed("recolouredStatsButton"));
    ASSERT_TRUE(h->tapNamed("recolouredBattleButton"));
    EXPECT_EQ(statsTouches, 1);
    EXPECT_EQ(battleTouches, 1);

    // A second pick replaces the overlay rather than stacking another.
    home.recolourButtons(3);
    EXPECT_EQ(home.actionButtons->numChildren(), 10);
    EXPECT_EQ(imagePath(h->find("recolouredFoodButton")), "colorButtons/purpleFoodButton.png");

    // The next build draws the globals in the saved set and lays no overlay.
    home.clearHomeScreen();
    home.buildHomeScreen();
    EXPECT_EQ(home.actionButtons->numChildren(), 5);
    EXPECT_EQ(countOnStage(*h, "recolouredStatsButton"), 0);
    // Green is expected, not purple: setButtonColor(2) saved a choice, while the later
    // recolourButtons(3) changed the screen without saving anything.
    EXPECT_EQ(imagePath(h->find("statsButtonTouch")), "colorButtons/greenStatsButton.png");
}

TEST(HomeScreen, TeardownRemovesEveryHomeObjectAndRebuildAttachesHandlersOnce)
{
    // bootedGame is used here because the hooks must be in place before the first build, and
    // homeWith would already have launched.
    auto h = home_test::bootedGame();
    h->game->saveRecord.setSaveArray("glimmet", "brontell");
    h->game->saveRecord.setSaveArray("poop", 2);
    auto& home = h->game->home;
    int battleTouches = 0;
    int careTicks = 0;
    // The hook runs again in each build and looks up battleButtonTouch at that moment, so the
    // listener lands on the newly made button and not on a removed one.
    home.hooks.attachBattleHandler = [&] {
        home.battleButtonTouch->addTouchListener([&](const engine::TouchEvent& e) {
            battleTouches += e.phase == engine::TouchPhase::Ended ? 1 : 0;
            return true;
        });
    };
    // The timer is stored in home.careTimer because the teardown can cancel only a timer that home
    // knows about.
    home.hooks.attachCareAfterDroppings = [&] {
        home.careTimer = h->engine->timers().performWithDelay(1000, [&] { ++careTicks; });
    };
    home.launchGame();
    EXPECT_EQ(countOnStage(*h, "poopSprite"), 2);
    // The text and the beam are made by hand and stored in the state, so the teardown also meets
    // objects that the build itself did not create here.
    home.state.statsLevelText = h->engine->display().newText(nullptr, "LV 5", 100, 100, home.fontName, 20);
    home.state.cleanBeam = h->engine->display().newRect(nullptr, 0, 0, 10, 10);
    home.recolourButtons(5);

    // Copies of the shared pointers keep the objects alive after home lets go of its own, so that
    // isRemoved can still be asked below.
    const std::vector<engine::DisplayPtr> homeObjects = {
        home.state.background,        home.actionButtons,        home.petSprite,
        home.state.poopSprites.at(0), home.state.statsLevelText, home.state.cleanBeam,
        home.recolouredStatsButton,   home.battleButtonTouch};
    home.clearHomeScreen();
    for (const auto& object : homeObjects) {
        EXPECT_TRUE(object->isRemoved()) << object->name;
    }
    // Nothing at all may remain on the stage. The loop reports each leftover by name and kind,
    // where a plain count would not say what was missed.
    for (const auto& left : h->engine->display().stage().children()) {
        ADD_FAILURE() << "left on the stage: " << left->name << " " << engine::toString(left->kind());
    }
    EXPECT_FALSE(home.careTimer.isActive());
    EXPECT_EQ(home.petSprite, nullptr);
    EXPECT_EQ(home.actionButtons, nullptr);
    EXPECT_TRUE(home.state.poopSprites.empty());
    // The wait goes beyond the timer's 1000 ms, so a timer that had survived the teardown would
    // have ticked by now.
    h->waitMs(1500);
    EXPECT_EQ(careTicks, 0);

    home.buildHomeScreen();
    EXPECT_EQ(countOnStage(*h, "battleButtonTouch"), 1);
    EXPECT_EQ(countOnStage(*h, "poopSprite"), 2);
    EXPECT_EQ(countOnStage(*h, "petSprite"), 1);
    // One tap must give one count. A handler attached twice to the new button would give 2.
    ASSERT_TRUE(h->tapNamed("battleButtonTouch"));
    EXPECT_EQ(battleTouches, 1);
    // The rebuild started a fresh timer of 1000 ms, so the single tick counted here belongs to the
    // second build.
    h->waitMs(1100);
    EXPECT_EQ(careTicks, 1);
}

TEST(HomeScreen, BuildRunsTheOtherSubsystemsStatementsInOrderAndTheNoticeOncePerLaunch)
{
    auto h = home_test::bootedGame();
    auto& home = h->game->home;
    std::vector<std::string> calls;
    // Makes one hook for each name. The name is copied into the returned lambda, but home is held
    // by reference, so the suffixes describe the screen at the moment the hook runs and not when
    // it was made.
    auto record = [&](std::string name) {
        return [&calls, name, &home] {
            // Each statement sees what the build made before it.
            calls.push_back(name + (home.petSprite ? "+pet" : "") + (home.state.poopSprites.empty() ? "" : "+poop"));
        };
    };
    home.hooks.startEggHatch = record("hatch");
    home.hooks.returnHighestLevel = record("notice");
    home.hooks.saveHomePositions = record("positions");
    home.hooks.declareActivityState = record("activities");
    home.hooks.declareCareState = record("care");
    home.hooks.attachCareBeforeDroppings = record("careBefore");
    home.hooks.attachCareAfterDroppings = record("careAfter");
    home.hooks.attachBattleHandler = record("battle");
    h->game->saveRecord.setSaveArray("glimmet", "pyrondel");
    // One dropping is needed for the "+poop" suffix to appear; with none, the list could not show
    // when the droppings are drawn.
    h->game->saveRecord.setSaveArray("poop", 1);
    home.launchGame();
    // The creature exists before the first hook runs, and the droppings are drawn between
    // careBefore and careAfter. Moving either step in the build changes the suffixes and fails the
    // comparison.
    const std::vector<std::string> first = {"hatch+pet", "notice+pet",     "positions+pet",      "activities+pet",
                                            "care+pet",  "careBefore+pet", "careAfter+pet+poop", "battle+pet+poop"};
    EXPECT_EQ(calls, first);
    calls.clear();
    home.clearHomeScreen();
    home.buildHomeScreen();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "notice+pet"), 0);
    // The rebuild runs seven of the eight hooks, because the notice belongs to the launch alone.
    EXPECT_EQ(calls.size(), first.size() - 1);
}

TEST(HomeScreen, DroppingsStandAboveEachOtherRightOfTheCentre)
{
    struct Case {
        int count;
        std::vector<float> ys;
    };
    // Each dropping stands 140 above the one before: 786, 646, 506 and so on. The seventh is at
    // 786 - 6 * 140 = -54, above the top edge, so a high count is neither capped nor moved to a
    // second column.
    const Case cases[] = {{0, {}}, {3, {786, 646, 506}}, {7, {786, 646, 506, 366, 226, 86, -54}}};
    for (const auto& c : cases) {
        auto h = homeWith({{"glimmet", "pyrondel"}, {"poop", c.count}});
        // This is a reference to the live list, so its size after the second drawPoops call
        // includes the new sprites.
        const auto& drops = h->game->home.state.poopSprites;
        ASSERT_EQ(drops.size(), c.ys.size());
        for (size_t i = 0; i < drops.size(); ++i) {
            EXPECT_FLOAT_EQ(drops[i]->x, 520.0f);
            EXPECT_FLOAT_EQ(drops[i]->y, c.ys[i]);
            EXPECT_FLOAT_EQ(drops[i]->xScale, 0.7f);
            EXPECT_EQ(drops[i]->sequence(), "poop");
            EXPECT_EQ(drops[i]->sheet()->path(), "imageSheets/poopSprite.png");
        }
        // drawPoops adds to what is there; the caller removes the old ones first.
        h->game->home.drawPoops();
        // Three droppings become six, and zero stays zero.
        EXPECT_EQ(drops.size(), 2 * c.ys.size());
    }
}

TEST(HomeScreen, InfoAlertIsOneButtonKorvexAlert)
{
    auto h = homeWith({{"glimmet", "pyrondel"}});
    h->game->home.showInfoAlert("You Won!");
    const auto open = h->engine->alerts().open();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "KORVEX");
    EXPECT_EQ(open[0].message, "You Won!");
    EXPECT_EQ(open[0].buttons, std::vector<std::string>{"OK"});
    // The single button answers to index 1.
    EXPECT_TRUE(h->engine->alerts().press(1));
}

TEST(HomeScreen, ABuildOverAStandingHomeScreenLeavesOneScreen)
{
    auto h = homeWith({{"glimmet", "pyrondel"}, {"poop", 1}});
    // No clearHomeScreen call comes first, so the build itself has to get rid of the standing
    // screen. Counting by name also finds a duplicate that is hidden or lies exactly under its
    // twin.
    h->game->home.buildHomeScreen();
    for (const char* name : {"background", "actionButtons", "statsButtonTouch", "petSprite", "poopSprite"}) {
        EXPECT_EQ(countOnStage(*h, name), 1) << name;
    }
}
