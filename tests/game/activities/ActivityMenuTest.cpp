/*
 * Exercises the activity menu that the home screen's battle button opens and closes. The tests
 * start a home screen through the shared fixture, press the button, wait for the panel to slide to
 * its place and then tap entries by name. They check the menu together with the walk state and the
 * activity flags, because opening the menu holds the walk and closing it must hand the walk back.
 * Entries take touches only after the slide, so a test that taps one first waits for the panel and
 * then steps a frame.
 */
#include "tests/game/battle/HomeFixture.hpp"

using battle_testing::HomeSetup;

namespace {

class ActivityMenuTest : public battle_testing::HomeFixture {
  protected:
    // Waits until the panel's x is exactly 0, its resting place. A panel that does not exist yet
    // counts as not in place, so this can be called right after the press.
    bool menuInPlace()
    {
        return runUntil(
            [this] {
                const auto& panel = g().activities.menu.panel();
                return panel && panel->x == 0.0f;
            },
            60);
    }
    // Counts over the whole audio record, so a caller has to compare with a count taken earlier.
    int beeps()
    {
        int n = 0;
        for (const auto& r : h->audio().records()) {
            n += r.name.find("beep") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ActivityMenuTest, OpensWithTheWalkHeldAndClosesBackToIt)
{
    startHome();
    auto& walk = g().home.state.walk;
    // A recognisable count: opening must put 7 aside and set the running count to 80, and closing
    // must bring the 7 back.
    walk.walkCount = 7;
    pressBattleButton();
    EXPECT_TRUE(flags().isActivityRunning);
    EXPECT_FALSE(flags().isWalkAllowed);
    EXPECT_EQ(walk.walkCount, 80);
    EXPECT_EQ(walk.savedWalkCount, 7);
    EXPECT_FLOAT_EQ(g().home.petSprite->x, 320.0f);
    ASSERT_TRUE(menuInPlace());
    EXPECT_TRUE(flags().isWalkPaused);
    EXPECT_EQ(walk.walkDirection, game::WalkDirection::none);
    // Every entry is shown whatever the levels.
    for (const char* text : {"EVOLUTION-CHART", "ZENTI-WORLD", "ZENTI-DASH", "BATTLE", "ONLINE BATTLE"}) {
        bool found = false;
        // Only direct children of the panel are searched, and those that are not text are passed
        // over by the null cast.
        for (const auto& child : g().activities.menu.panel()->children()) {
            const auto t = std::dynamic_pointer_cast<engine::Text>(child);
            found = found || (t && t->text() == text);
        }
        EXPECT_TRUE(found) << text;
    }
    h->frames(1);
    pressBattleButton(); // the battle button closes the menu
    EXPECT_FALSE(flags().isActivityRunning);
    EXPECT_FALSE(flags().isWalkPaused);
    EXPECT_EQ(walk.walkCount, 7);
    EXPECT_EQ(walk.walkDirection, game::WalkDirection::left);
    EXPECT_FALSE(flags().isWalkAllowed); // the next return to idle lets it walk again
    h->waitMs(150);
    EXPECT_FALSE(g().activities.menu.isOpen());
    EXPECT_FALSE(h->find("activityMenu"));
    // And opens it again.
    pressBattleButton();
    EXPECT_TRUE(menuInPlace());
}

TEST_F(ActivityMenuTest, BusyFlagsIgnoreTheReleaseAndKeepThePositions)
{
    using Flag = bool game::ActivityFlags::*;
    // Each flag is tried alone on a newly started home screen, so a failure of one cannot be
    // hidden by another that was set before it.
    for (Flag flag : {&game::ActivityFlags::isMenuOpen, &game::ActivityFlags::isCleaning,
                      &game::ActivityFlags::isFeeding, &game::ActivityFlags::isStatsShown,
                      &game::ActivityFlags::isHealing, &game::ActivityFlags::isActivityRunning}) {
        startHome();
        // A marker value: if it is still -1 after the press, the button's release stored no
        // position.
        g().battle.positions.homePetX = -1;
        flags().*flag = true;
        const int before = beeps();
        pressBattleButton();
        EXPECT_EQ(beeps(), before + 1); // the beep of the touch's beginning
        EXPECT_FLOAT_EQ(g().battle.positions.homePetX, -1.0f);
        h->frames(10);
        EXPECT_FALSE(g().activities.menu.isOpen());
    }
}

// One reason for refusing to open the menu; hunger 0 counts as unfit without either flag.
struct FitnessCase {
    int hunger;
    bool sick;
    bool hurt;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// when a case fails.
void PrintTo(const FitnessCase& c, std::ostream* os)
{
    *os << "hunger " << c.hunger << (c.sick ? " sick" : "") << (c.hurt ? " hurt" : "");
}

class FitnessTest : public ActivityMenuTest, public ::testing::WithParamInterface<FitnessCase> {};

TEST_P(FitnessTest, AnUnfitCreatureRefusesAndTheButtonStaysLive)
{
    const auto& c = GetParam();
    startHome({.hunger = c.hunger});
    flags().isSick = c.sick;
    flags().isHurt = c.hurt;
    // The same marker as in the busy test, but here it must be overwritten: an unfit creature is
    // turned away after the positions are stored, a busy one before.
    g().battle.positions.homePetX = -1;
    pressBattleButton();
    EXPECT_NE(g().battle.positions.homePetX, -1.0f); // stored even when refused
    EXPECT_FALSE(flags().isActivityRunning);
    EXPECT_TRUE(flags().isWalkPaused);
    EXPECT_EQ(g().home.state.walk.walkDirection, game::WalkDirection::none);
    EXPECT_EQ(g().home.petSprite->sequence(), "refuse");
    h->frames(20);
    EXPECT_FALSE(g().activities.menu.isOpen());
}

// Each case has a single cause: the sick and hurt cases use hunger 4, so that hunger alone cannot
// explain the refusal.
INSTANTIATE_TEST_SUITE_P(Unfit, FitnessTest,
                         ::testing::Values(FitnessCase{0, false, false}, FitnessCase{4, true, false},
                                           FitnessCase{4, false, true}));

TEST_F(ActivityMenuTest, EntriesAnswerOnlyOnceTheSlideHasEnded)
{
    startHome();
    pressBattleButton();
    h->frames(2); // mid-slide: the entry is not live yet
    const auto battle = h->find("battleEntry");
    ASSERT_TRUE(battle);
    EXPECT_FALSE(battle->hasTouchListeners());
    ASSERT_TRUE(menuInPlace());
    // Reaching x = 0 is not quite enough; the listeners are checked one frame later.
    h->frames(1);
    EXPECT_TRUE(h->find("battleEntry")->hasTouchListeners());
}

TEST_F(ActivityMenuTest, BattleStartsTheFightAndTheButtonIgnoresItsReleases)
{
    startHome();
    startFight();
    EXPECT_TRUE(flags().isInBattle);
    EXPECT_FALSE(h->find("activityMenu"));
    // The handler is back on the button, but the fight keeps it quiet.
    h->engine->input().touch(engine::TouchPhase::Began, g().home.battleButtonTouch->x, g().home.battleButtonTouch->y);
    // The touch is sent straight to the input at the button's position, so it is the fight's state
    // and not a fixture helper that keeps the menu shut.
    h->engine->input().touch(engine::TouchPhase::Ended, g().home.battleButtonTouch->x, g().home.battleButtonTouch->y);
    EXPECT_FALSE(g().activities.menu.isOpen());
    EXPECT_TRUE(flags().isActivityRunning);
}

TEST_F(ActivityMenuTest, EntriesWithoutTheirActivityDoNothing)
{
    startHome();
    pressBattleButton();
    ASSERT_TRUE(menuInPlace());
    h->frames(1);
    for (const char* entry : {"chartEntry", "worldEntry", "dashEntry", "onlineBattleEntry"}) {
        ASSERT_TRUE(h->tapNamed(entry));
        // The handover test below uses the same 400 ms to see an activity opened, so a menu still
        // open after it shows that the tap started nothing.
        h->waitMs(400);
        EXPECT_TRUE(g().activities.menu.isOpen()) << entry;
    }
    EXPECT_TRUE(g().home.isBuilt());
}

TEST_F(ActivityMenuTest, AnEntryHandsOverToItsActivity)
{
    startHome();
    int opened = 0;
    // The entry calls this hook; counting the calls instead of setting a flag would also reveal a
    // double handover.
    g().activities.menu.showDashLevelSelect = [&opened] { ++opened; };
    pressBattleButton();
    ASSERT_TRUE(menuInPlace());
    h->frames(1);
    ASSERT_TRUE(h->tapNamed("dashEntry"));
    // Two frames leave the menu still sliding out, so the battle entry can be found and tapped
    // while the first choice is pending.
    h->frames(2);
    ASSERT_TRUE(h->tapNamed("battleEntry")); // a second choice during the slide-out is ignored
    h->waitMs(400);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(flags().isInBattle);
    EXPECT_TRUE(flags().isActivityRunning); // the activity clears it when it ends
    EXPECT_FALSE(h->find("activityMenu"));
}

} // namespace
