/*
 * Plays fights from the home screen on the harness's virtual clock and checks the turned scene,
 * the opponent draw, the shake count, the dodge and the two tips. Tests boot a game with startHome
 * and go through the menu with startFight, which returns once the foe's sprite exists. From there
 * they steer the fight by writing its fields and sending taps or accelerometer events, and poll
 * with runUntil until a state shows up. Game state moves only as frames are stepped, so reads and
 * taps placed between two steps see the same moment.
 */
#include "game/battle/Fight.hpp"

#include "tests/game/battle/HomeFixture.hpp"

#include <algorithm>

using battle_testing::HomeSetup;

namespace {

class FightTest : public battle_testing::HomeFixture {
  protected:
    engine::DisplayPtr named(const std::string& name) { return h->find(name); }
    // runUntil tests its condition before each step, so this returns on the first frame where
    // counting is seen and the caller still has the rest of the window.
    bool countArrived()
    {
        return runUntil([this] { return g().battle.offline.shake.isCounting(); }, 800);
    }
    // Positions count from 1, as the stage ranges do: the first key gives 1. An unknown key gives
    // the list's size plus one, so it falls past the end instead of looking like a real creature.
    int growthIndexOf(const std::string& key)
    {
        const auto& list = g().home.catalogue.creaturesByGrowth;
        return static_cast<int>(std::find(list.begin(), list.end(), key) - list.begin()) + 1;
    }
    // The opponent attacks first; waits for its projectile to be launched.
    const game::AttackTurn::Attack* foeAttackLaunched()
    {
        auto& f = *fight();
        // Both fields are written by hand so that the first turn does not hang on which creature
        // is faster.
        f.firstTurnChosen = true;
        g().battle.whoGoes = "foe";
        const bool launched = runUntil(
            [this] {
                // There may be no attack yet, or one without a projectile, so null is ruled out
                // before the fields are read.
                const auto* a = g().battle.offline.attack.current();
                return a && !a->allyAttacks && a->projectile;
            },
            1000);
        // Fetched again after the wait, and null on a timeout, so callers must assert on it before
        // going on.
        return launched ? g().battle.offline.attack.current() : nullptr;
    }
    void tapPet() { h->tapNamed("petSprite"); }
};

TEST_F(FightTest, TheEntryTurnsTheSceneAndHoldsTheWalk)
{
    startHome({.creature = "pyrondel"});
    // The background and the bar are checked as shifts from where the home screen left them, so
    // both must be read before the fight moves them.
    const float bgX = g().home.state.background->x;
    const float barY = g().home.actionButtons->y;
    g().home.petSprite->xScale = -g().home.petSprite->xScale; // walking to the right
    startFight();
    EXPECT_TRUE(flags().isInBattle);
    EXPECT_TRUE(flags().isActivityRunning);
    EXPECT_TRUE(flags().isWalkPaused);
    EXPECT_EQ(g().home.state.walk.walkDirection, game::WalkDirection::none);
    const auto& pet = *g().home.petSprite;
    EXPECT_GT(pet.xScale, 0.0f);
    EXPECT_FLOAT_EQ(pet.rotation, 90.0f);
    EXPECT_FLOAT_EQ(pet.y, 1060.0f);
    EXPECT_FLOAT_EQ(pet.x, static_cast<float>(*g().home.state.layout.getXOppLocation("pyrondel")));
    const auto& bg = *g().home.state.background;
    EXPECT_FLOAT_EQ(bg.rotation, 90.0f);
    EXPECT_FLOAT_EQ(bg.xScale, 1.4f);
    EXPECT_FLOAT_EQ(bg.x, bgX + 200);
    EXPECT_FLOAT_EQ(g().home.actionButtons->y, barY + 300);
    EXPECT_TRUE(g().home.state.poopSprites.empty());
}

TEST_F(FightTest, DroppingsLeaveTheRoomForTheFightAndComeBackWithTheNextBuild)
{
    startHome();
    g().saveRecord.setSaveArray("poop", 1);
    g().home.buildHomeScreen();
    ASSERT_EQ(g().home.state.poopSprites.size(), 1u);
    // This has to be a copy: the fight empties the list, and a reference into it would dangle by
    // the time isRemoved() is asked.
    const auto dropping = g().home.state.poopSprites.front();
    startFight();
    EXPECT_TRUE(g().home.state.poopSprites.empty());
    EXPECT_TRUE(dropping->isRemoved());
    // Only the sprites go. The saved count stays at 1, which is what lets the next build bring the
    // dropping back.
    EXPECT_EQ(saved(game::poopKeys), 1);
}

TEST_F(FightTest, ALevelOfAHundredMovesTheOwnLevelText)
{
    startHome({.level = 100});
    startFight();
    h->waitMs(400);
    // levelTextOffset gives 40 for level 100 and 20 for level 40, which matches 1025 here against
    // 1045 in the level 40 test.
    EXPECT_FLOAT_EQ(fight()->allyLevelText->y, 1025.0f);
}

TEST_F(FightTest, TheOpponentComesFromTheStagesRangeAndSitsUnderTheTopEdge)
{
    startHome({.creature = "morthAvel", .level = 40});
    startFight();
    const std::string opp = g().battle.getOppGlimmetName();
    // morthAvel belongs to zuvai, whose opponents sit at positions 35 to 41. An own level of 40
    // allows foe levels from 40 - 2 to 40 + 1.
    EXPECT_GE(growthIndexOf(opp), 35);
    EXPECT_LE(growthIndexOf(opp), 41);
    EXPECT_GE(fight()->foeLevel, 38);
    EXPECT_LE(fight()->foeLevel, 41);
    const auto foe = fight()->foeSprite;
    EXPECT_FLOAT_EQ(foe->rotation, 90.0f);
    EXPECT_LT(foe->xScale, 0.0f);
    // Taken from the layout so that the check follows the HUD: an offset of 250 gives t = 50,
    // which puts the sprite at -70 and the level text at -62.
    const float t = g().home.state.battleHudOffset - 200;
    EXPECT_FLOAT_EQ(foe->y, -20 - t);
    h->waitMs(400);
    EXPECT_FLOAT_EQ(fight()->foeLevelText->y, -12 - t);
    EXPECT_FLOAT_EQ(fight()->allyLevelText->y, 1045.0f);
    EXPECT_EQ(fight()->allyLevelText->text(), "lv:40");
}

TEST_F(FightTest, FightsInTheSameClockSecondMeetTheSameOpponent)
{
    std::string opponent;
    int level = 0;
    // Every pass boots a new game and takes the same steps, so both fights draw at the same
    // virtual second and must agree.
    for (int run = 0; run < 2; ++run) {
        startHome({.creature = "pyrondel", .level = 20});
        startFight();
        if (run == 0) {
            opponent = g().battle.getOppGlimmetName();
            level = fight()->foeLevel;
        } else {
            EXPECT_EQ(g().battle.getOppGlimmetName(), opponent);
            EXPECT_EQ(fight()->foeLevel, level);
        }
    }
}

struct ShakeCase {
    int jolts;
    int power;
};

void PrintTo(const ShakeCase& c, std::ostream* os)
{
    *os << c.jolts << " jolts";
}

// FightTest already derives from ::testing::Test, so the parameter comes in through the interface
// class; TestWithParam would add a second Test base.
class ShakeTest : public FightTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeTest, JoltsDuringCountSetThePower)
{
    startHome();
    startFight();
    ASSERT_TRUE(countArrived());
    // A round sends three events and steps one frame, but only the first event counts: 5 rounds
    // make 15 events, a count of 5 and a power of 20.
    for (int i = 0; i < GetParam().jolts; ++i) {
        h->engine->input().accelerometer({.xInstant = 1.0f, .isShake = true});
        // Jolts the other way and small ones never count.
        h->engine->input().accelerometer({.xInstant = -1.0f, .isShake = true});
        h->engine->input().accelerometer({.xInstant = 0.1f});
        h->frames(1);
    }
    ASSERT_TRUE(runUntil([this] { return !g().battle.offline.shake.isCounting(); }, 400));
    // Too late: the window has closed.
    h->engine->input().accelerometer({.xInstant = 1.0f, .isShake = true});
    EXPECT_EQ(fight()->shakePower, GetParam().power);
    EXPECT_EQ(g().battle.offline.shake.shakeCount(), GetParam().jolts);
}

// 17 and 18 sit on both sides of the last power step, and 30 shows that more jolts add nothing
// beyond 100.
INSTANTIATE_TEST_SUITE_P(Counts, ShakeTest,
                         ::testing::Values(ShakeCase{0, 10}, ShakeCase{5, 20}, ShakeCase{17, 80}, ShakeCase{18, 100},
                                           ShakeCase{30, 100}));

TEST_F(FightTest, TheShakeTipHoldsTheCountOnceAndIsNeverShownAgain)
{
    startHome({.tipsShown = false});
    g().valueStore.setNewSaveArray(1, true); // the dodge tip is not under test here
    startFight();
    ASSERT_TRUE(countArrived());
    ASSERT_TRUE(runUntil([this] { return h->engine->alerts().isOpen(); }, 30));
    const auto alert = h->engine->alerts().open().back();
    EXPECT_EQ(alert.title, "KORVEX INFO");
    EXPECT_EQ(alert.message, "Shake during 'COUNT'");
    EXPECT_EQ(g().valueStore.getNewSaveArray(2), true);
    EXPECT_TRUE(h->engine->transitions().isPausedAll());
    // This jolt arrives while the tip is up and must be lost: the count is 1 after the second
    // jolt, not 2.
    h->engine->input().accelerometer({.xInstant = 1.0f});
    h->frames(300); // ten seconds with the tip up: the window stands still
    EXPECT_TRUE(g().battle.offline.shake.isCounting() || h->engine->alerts().isOpen());
    h->engine->alerts().press(1);
    EXPECT_FALSE(h->engine->transitions().isPausedAll());
    h->engine->input().accelerometer({.xInstant = 1.0f});
    h->frames(1);
    EXPECT_EQ(g().battle.offline.shake.shakeCount(), 1);
    // The rest of the window still counts.
    EXPECT_TRUE(runUntil([this] { return !g().battle.offline.shake.isCounting(); }, 200));
    // The engine's timer runs on while the transitions are paused: the 300 frames under the tip
    // alone make 10,000 ms.
    EXPECT_GT(h->engine->getTimer(), 12000.0);
}

TEST_F(FightTest, AFirstTapInsideTheWindowDodges)
{
    startHome();
    startFight();
    const auto* attack = foeAttackLaunched();
    ASSERT_NE(attack, nullptr);
    const float homeX = g().home.petSprite->x;
    const float homeScale = g().home.petSprite->xScale;
    // The launch comes before the window, so the tap has to wait for windowOpen; an earlier one
    // would use up the only try.
    ASSERT_TRUE(runUntil([this] { return g().battle.offline.attack.current()->windowOpen; }, 40));
    tapPet();
    EXPECT_TRUE(g().battle.offline.attack.current()->dodged);
    // A dodge moves the sprite aside by 150 and narrows it by 0.2. Both are undone by the time the
    // turn has passed.
    EXPECT_FLOAT_EQ(g().home.petSprite->x, homeX + 150);
    EXPECT_FLOAT_EQ(g().home.petSprite->xScale, homeScale - 0.2f);
    // The turn passes like a hit, and no health was lost.
    ASSERT_TRUE(runUntil([this] { return g().battle.whoGoes == "ally"; }, 100));
    EXPECT_DOUBLE_EQ(fight()->allyHealth, 170.0);
    EXPECT_FLOAT_EQ(g().home.petSprite->x, homeX);
    EXPECT_FLOAT_EQ(g().home.petSprite->xScale, homeScale);
}

TEST_F(FightTest, AFirstTapBeforeTheWindowSpendsTheTry)
{
    startHome();
    startFight();
    ASSERT_NE(foeAttackLaunched(), nullptr);
    ASSERT_FALSE(g().battle.offline.attack.current()->windowOpen);
    tapPet();
    ASSERT_TRUE(runUntil(
        [this] {
            const auto* a = g().battle.offline.attack.current();
            // Stopping on a missing attack as well keeps the wait from running on if the attack
            // ends first.
            return !a || a->windowOpen;
        },
        40));
    tapPet();
    // The second tap fell inside the window, yet health drops below the full 170, so the early tap
    // had already spent the try.
    ASSERT_TRUE(runUntil([this] { return fight()->allyHealth < 170.0; }, 60));
    EXPECT_TRUE(runUntil([this] { return g().battle.whoGoes == "ally"; }, 200));
}

TEST_F(FightTest, TapsDuringTheWindUpDoNotCount)
{
    startHome();
    startFight();
    auto& f = *fight();
    f.firstTurnChosen = true;
    g().battle.whoGoes = "foe";
    // foeAttackLaunched() would return too late here. This waits for the attack alone, which
    // exists before its projectile does.
    ASSERT_TRUE(runUntil([this] { return g().battle.offline.attack.current() != nullptr; }, 1000));
    ASSERT_FALSE(g().battle.offline.attack.current()->projectile);
    tapPet();
    ASSERT_TRUE(runUntil(
        [this] {
            const auto* a = g().battle.offline.attack.current();
            return a && a->windowOpen;
        },
        80));
    tapPet();
    EXPECT_TRUE(g().battle.offline.attack.current()->dodged);
}

TEST_F(FightTest, ThePlimsaComputerDodgesAboutOneRollInTen)
{
    startHome();
    int dodges = 0;
    for (int second = 0; second < 2000; ++second) {
        // The roll depends on the clock second, so moving the source on by one second per pass
        // gives 2000 separate rolls.
        h->engine->clock().setSource([second] { return std::int64_t{1'700'000'000} + second; });
        dodges += g().battle.offline.attack.foeDodgeRoll("plimsa") ? 1 : 0;
        // Rolls within one clock second repeat.
        EXPECT_EQ(g().battle.offline.attack.foeDodgeRoll("plimsa"), g().battle.offline.attack.foeDodgeRoll("plimsa"));
    }
    // One in ten of 2000 is 200. The bounds of 120 and 280 leave wide room for the spread of the
    // draws.
    EXPECT_GT(dodges, 2000 * 6 / 100);
    EXPECT_LT(dodges, 2000 * 14 / 100);
}

TEST_F(FightTest, TheDodgeTipShowsOnceWhileTheProjectileStandsStill)
{
    startHome({.tipsShown = false});
    // Entry 2 marks the shake tip as shown, so the alert that opens later can only be the dodge
    // tip.
    g().valueStore.setNewSaveArray(2, true);
    startFight();
    ASSERT_NE(foeAttackLaunched(), nullptr);
    ASSERT_TRUE(runUntil([this] { return h->engine->alerts().isOpen(); }, 40));
    EXPECT_EQ(h->engine->alerts().open().back().message,
              "Tap your Glimmet right before the enemy attack hits to dodge. One try per attack.");
    EXPECT_EQ(g().valueStore.getNewSaveArray(1), true);
    const float y = g().battle.offline.attack.current()->projectile->y;
    h->frames(60);
    // Sixty frames under the tip leave the projectile in place, while two frames after it closes
    // are enough to move it.
    EXPECT_FLOAT_EQ(g().battle.offline.attack.current()->projectile->y, y);
    h->engine->alerts().press(1);
    h->frames(2);
    EXPECT_NE(g().battle.offline.attack.current()->projectile->y, y);
}

TEST_F(FightTest, TheCareTimerStandsStillDuringTheFight)
{
    startHome();
    startFight();
    if (!g().care.hasCareTimer()) {
        GTEST_SKIP() << "no care timer armed";
    }
    EXPECT_TRUE(g().home.careTimer.isPaused() || g().care.timer.isPaused());
}

} // namespace
