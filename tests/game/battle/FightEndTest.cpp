/*
 * Plays fights to their end and checks what they leave in the save record, the flags and the home
 * scene. Each test starts a home screen with a chosen creature, rigs the fight so that one side is
 * about to win, and steps the game until it is back home. Some stop on the way, at the experience
 * or evolution step, because certain values must change only at the hand-back.
 */
#include "game/battle/Fight.hpp"
#include "game/home/GrowthRules.hpp"
#include "tests/game/battle/HomeFixture.hpp"

using battle_testing::HomeSetup;

namespace {

class FightEndTest : public battle_testing::HomeFixture {
  protected:
    // Starts a fight in which the chosen side attacks first and the other is one hit from 0.
    void rigFight(bool allyWins)
    {
        startFight();
        auto& f = *fight();
        // Marks the opening turn as settled, so that the side written to whoGoes next stands as
        // the one to begin.
        f.firstTurnChosen = true;
        g().battle.whoGoes = allyWins ? "ally" : "foe";
        (allyWins ? f.foeHealth : f.allyHealth) = 1;
    }
    bool runToHome()
    {
        // Both flags have to be clear: the fight is over and the activity around it has ended too.
        return runUntil([this] { return !flags().isActivityRunning && !flags().isInBattle; }, 6000);
    }
};

TEST_F(FightEndTest, AWinAwardsExperienceAndLowersFullnessOnce)
{
    startHome({.creature = "pyrondel", .level = 5, .hunger = 4, .exp = 100});
    rigFight(true);
    // Passing through the experience step is checked by itself, as the flag may be gone again by
    // the time the game is home.
    ASSERT_TRUE(runUntil([this] { return flags().isEXP; }, 2000));
    ASSERT_TRUE(runToHome());
    // pyrondel is vodrik (3000 a level); the opponent's gain is at most 1400, so no level.
    EXPECT_EQ(saved(game::levelKeys), 5);
    // Above 399 means a gain of at least 300. With the most, 1400, the total is 1500 and stays
    // under the 3000 that a level takes.
    EXPECT_GT(saved(game::expKeys).get<double>(), 100 + 299);
    EXPECT_EQ(saved(game::hungerKeys), 3);
    EXPECT_EQ(saved(game::happinessKeys), 4);
    EXPECT_FALSE(flags().isHurt);
    EXPECT_FALSE(flags().levelUpFlag);
    EXPECT_EQ(g().saveRecord.getSaveArray("glimmet"), "pyrondel");
}

TEST_F(FightEndTest, ALossCostsHappinessAndLeavesTheCreatureHurt)
{
    // Fullness has one point to lose and happiness none, so the fight takes hunger from 1 to 0
    // while happiness must stop at its floor.
    startHome({.creature = "pyrondel", .level = 5, .hunger = 1, .happiness = 0});
    rigFight(false);
    ASSERT_TRUE(runToHome());
    EXPECT_EQ(saved(game::happinessKeys), 0); // not below 0
    EXPECT_EQ(saved(game::hungerKeys), 0);
    EXPECT_EQ(saved(game::levelKeys), 5);
    EXPECT_TRUE(flags().isHurt);
    h->frames(10);
    EXPECT_EQ(g().home.petSprite->sequence(), "wounded");
    // The battle button is live again and refuses a hurt creature.
    h->frames(5);
    pressBattleButton();
    EXPECT_FALSE(g().activities.menu.isOpen());
    EXPECT_FALSE(flags().isActivityRunning);
}

TEST_F(FightEndTest, TheSceneComesBackToItsHomePlaces)
{
    startHome();
    // Places are noted before the fight, so the test compares with the real layout and not with
    // fixed numbers.
    const float petX = g().home.petSprite->x;
    const float petY = g().home.petSprite->y;
    const float barY = g().home.actionButtons->y;
    rigFight(false);
    ASSERT_TRUE(runToHome());
    h->frames(2);
    EXPECT_FLOAT_EQ(g().home.actionButtons->y, barY);
    EXPECT_FLOAT_EQ(g().home.petSprite->rotation, 0.0f);
    EXPECT_FLOAT_EQ(g().home.petSprite->y, petY);
    (void)petX;
}

TEST_F(FightEndTest, AWinThatOpensTheGateEvolvesAndThenEndsTheFight)
{
    startHome({.creature = "thuvrel", .level = 10, .hunger = 4, .happiness = 4});
    // The expected form comes from the game's own growth rules, so the test does not repeat a
    // creature name from them.
    const std::string next(game::GrowthRules::nextFormOf("thuvrel", 4));
    rigFight(true);
    ASSERT_TRUE(runUntil([this] { return flags().isZENTIVOLVING; }, 3000));
    // The save already holds the new form while the evolution scene is still running.
    EXPECT_EQ(g().saveRecord.getSaveArray("glimmet"), next);
    EXPECT_EQ(saved(game::hungerKeys), 4); // fullness drops only when the scene hands back
    ASSERT_TRUE(runToHome());
    EXPECT_FALSE(flags().isZENTIVOLVING);
    EXPECT_EQ(saved(game::hungerKeys), 3);
    EXPECT_EQ(saved(game::happinessKeys), 6);
    EXPECT_FALSE(flags().levelUpFlag);
    EXPECT_FLOAT_EQ(g().home.petSprite->rotation, 0.0f);
}

TEST_F(FightEndTest, AFirstStageCreatureEvolvesOnlyWhenTheWinRaisedALevel)
{
    // Different clock starts are tried, and the test does not say which of them should raise a
    // level; it only requires that the form changes exactly when the level did.
    for (std::int64_t epoch : {1'700'000'000, 1'700'000'500, 1'700'003'000}) {
        startHome({.creature = "falquin", .level = 5, .exp = 500});
        // The clock keeps moving with the engine's timer in whole seconds: at 2500 ms it reads the
        // start value plus 2. It is set after startHome because it belongs to that engine.
        h->engine->clock().setSource(
            [epoch, this] { return epoch + static_cast<std::int64_t>(h->engine->getTimer() / 1000); });
        rigFight(true);
        ASSERT_TRUE(runToHome());
        const bool levelled = saved(game::levelKeys) != 5;
        EXPECT_EQ(g().saveRecord.getSaveArray("glimmet") != "falquin", levelled) << "clock " << epoch;
    }
}

// The two results are separate, since entry 18 can be set without an alert being shown.
struct ThankYouCase {
    std::string platform;
    int level;
    bool entrySet;
    bool alertShown;
};

void PrintTo(const ThankYouCase& c, std::ostream* os)
{
    *os << c.platform << " level " << c.level;
}

class ThankYouTest : public FightEndTest, public ::testing::WithParamInterface<ThankYouCase> {};

TEST_P(ThankYouTest, AFightEndingAtLevelFifteenSetsEntryEighteenOnce)
{
    const auto& c = GetParam();
    startHome({.creature = "pyrondel", .level = c.level, .platform = c.platform});
    // A loss is enough: the entry depends on the level at the end of the fight, not on winning.
    rigFight(false);
    ASSERT_TRUE(runToHome());
    h->frames(2);
    // Comparing with true turns an entry that holds anything else into a plain false.
    EXPECT_EQ(g().flagStore.getNewNewSaveArray(18) == true, c.entrySet);
    const auto open = h->engine->alerts().open();
    const bool shown = !open.empty() && open.back().message == "If You Like KORVEX, Please Click On Ads!";
    EXPECT_EQ(shown, c.alertShown);
    if (shown) {
        // The alert is closed here, so that an open one at the end of the test can only come from
        // the second fight.
        h->engine->alerts().press(1);
    }
    // A second fight shows nothing more.
    flags().isHurt = false;
    // The lost fight left the creature hurt, and the battle button refuses a hurt creature, so the
    // flag is cleared before these frames and the next fight.
    h->frames(20);
    rigFight(false);
    ASSERT_TRUE(runToHome());
    EXPECT_TRUE(h->engine->alerts().open().empty());
}

// Levels 14 and 15 sit on either side of the limit; the Android case sets the entry but shows no
// alert.
INSTANTIATE_TEST_SUITE_P(Levels, ThankYouTest,
                         ::testing::Values(ThankYouCase{"Linux", 14, false, false},
                                           ThankYouCase{"Linux", 15, true, true},
                                           ThankYouCase{"Android", 20, true, false}));

} // namespace
