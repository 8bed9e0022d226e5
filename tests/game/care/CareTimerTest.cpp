/*
 * Drives the care timer on the fixture's home screen and reads the results back from saved values,
 * flags and sprites. A tick has two halves: when the interval runs out, fullness drops by one and
 * the creature plays "pooping"; 2000 ms later the dropping is counted, drawn if the creature is
 * free, and the next timer starts. Between the halves there is no timer, which is why many tests
 * stop 50 ms after an interval, change something, and only then wait out the rest. The other cases
 * cover busy flags, pausing, placement, sickness, restarts and teardown.
 */
#include "game/care/CarePlacement.hpp"
#include "tests/game/care/CareFixture.hpp"

#include <cmath>

namespace care_test {
namespace {

struct StageCase {
    const char* creature;
    int intervalMs;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as StageCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const StageCase& c, std::ostream* os)
{
    *os << c.creature;
}

class CareIntervalTest : public CareFixture, public ::testing::WithParamInterface<StageCase> {};

TEST_P(CareIntervalTest, TicksOnceAfterTheStagesInterval)
{
    const auto& c = GetParam();
    startHome(c.creature, {{"hunger", 4}});
    EXPECT_EQ(care().getCareInterval(), c.intervalMs);
    // Stopping 100 ms short and then going 50 ms past brackets the tick. For 45000 the two checks
    // fall at 44900 and 45050.
    waitMs(c.intervalMs - 100);
    EXPECT_EQ(savedInt("hunger"), 4);
    waitMs(150);
    EXPECT_EQ(savedInt("hunger"), 3);
    EXPECT_EQ(home().petSprite->sequence(), "pooping");
}

INSTANTIATE_TEST_SUITE_P(Stages, CareIntervalTest,
                         ::testing::Values(StageCase{"ostraVine", 45000}, StageCase{"shadeWick", 58500},
                                           StageCase{"pyrondel", 67500}, StageCase{"lumavere", 76500},
                                           StageCase{"elowisse", 85500}, StageCase{"fanghOlt", 60000}));

// Pairs a printable name with a pointer to the member, so one test body can set and clear
// whichever flag the row names.
struct BusyFlag {
    const char* name;
    bool game::ActivityFlags::*flag;
};

void PrintTo(const BusyFlag& f, std::ostream* os)
{
    *os << f.name;
}

class CareBusyTest : public CareFixture, public ::testing::WithParamInterface<BusyFlag> {};

TEST_P(CareBusyTest, RetriesEvery4000MsUntilTheCreatureIsFree)
{
    startHome("pyrondel", {{"hunger", 4}});
    // Member access binds tighter than .*, so GetParam().flag is read first and then applied to
    // flags().
    flags().*GetParam().flag = true;
    waitMs(67500 + 50);
    EXPECT_EQ(savedInt("hunger"), 4);
    ASSERT_TRUE(care().hasCareTimer());
    // The tick fell due at 67500, found the creature busy and set a 4000 ms retry instead. 50 ms
    // later about 3950 are left, inside the tolerance.
    EXPECT_NEAR(home().careTimer.remaining(), 4000, 100);
    // Retries come due at 71500, 75500 and 79500 with the flag still set, and none may take
    // fullness. The one at 83500 comes after the flag is cleared.
    waitMs(4000 * 3);
    EXPECT_EQ(savedInt("hunger"), 4);
    flags().*GetParam().flag = false;
    waitMs(4000 + 50);
    EXPECT_EQ(savedInt("hunger"), 3);
}

INSTANTIATE_TEST_SUITE_P(Flags, CareBusyTest,
                         ::testing::Values(BusyFlag{"isEgg", &game::ActivityFlags::isEgg},
                                           BusyFlag{"isMenuOpen", &game::ActivityFlags::isMenuOpen},
                                           BusyFlag{"isFeeding", &game::ActivityFlags::isFeeding},
                                           BusyFlag{"isStatsShown", &game::ActivityFlags::isStatsShown},
                                           BusyFlag{"isActivityRunning", &game::ActivityFlags::isActivityRunning}));

TEST_F(CareFixture, TickAtFullnessZeroWritesZeroAndStillLeavesADropping)
{
    startHome("pyrondel", {{"hunger", 0}, {"poop", 0}, {"happiness", 3}});
    waitMs(67500 + 50);
    EXPECT_EQ(savedInt("hunger"), 0);
    EXPECT_FALSE(care().hasCareTimer()) << "absent while the dropping waits";
    EXPECT_EQ(savedInt("poop"), 0);
    waitMs(2000);
    EXPECT_EQ(savedInt("poop"), 1);
    ASSERT_EQ(home().state.poopSprites.size(), 1u);
    EXPECT_EQ(home().petSprite->sequence(), "standing");
    EXPECT_TRUE(care().hasCareTimer());
    // The new timer starts at the dropping, not at the tick, so shortly after the landing nearly
    // the whole interval is still left.
    EXPECT_NEAR(home().careTimer.remaining(), 67500, 100);
    EXPECT_EQ(savedInt("happiness"), 3);
    EXPECT_FALSE(flags().isSick);
}

TEST_F(CareFixture, ADroppingLandsBesideTheCreatureBehindEverythingButTheBackground)
{
    startHome("lumavere", {{"poop", 0}});
    auto pet = home().petSprite;
    waitMs(76500 + 2050);
    ASSERT_EQ(home().state.poopSprites.size(), 1u);
    const auto& poop = home().state.poopSprites.front();
    // lumavere: 100 in from its right edge, at the first floor height.
    EXPECT_NEAR(poop->x, pet->x + pet->width * std::abs(pet->xScale) / 2 - 100, 0.01);
    EXPECT_FLOAT_EQ(poop->y, 776);
    const auto& stage = harness->engine->display().stage();
    EXPECT_EQ(stage.indexOf(home().state.background.get()), 0);
    EXPECT_EQ(stage.indexOf(poop.get()), 1);
}

TEST_F(CareFixture, AMirroredCreatureDropsOnItsOtherSide)
{
    startHome("nocthrell", {{"poop", 0}});
    auto pet = home().petSprite;
    waitMs(76500 + 50);
    // The flip and the move come after the tick but before the dropping, so the position must be
    // read as it lands. The offset of -200 runs from the right edge; mirrored, it runs from the
    // left edge with its sign turned, giving 300 - half the drawn width + 200.
    pet->xScale = -std::abs(pet->xScale);
    pet->x = 300;
    waitMs(2000);
    ASSERT_EQ(home().state.poopSprites.size(), 1u);
    EXPECT_NEAR(home().state.poopSprites.front()->x, 300 - pet->width * std::abs(pet->xScale) / 2 + 200, 0.01);
}

TEST_F(CareFixture, PlacementTablesCoverTheCreaturesThatDropAndEat)
{
    const auto& placement = game::carePlacement();
    // The tables differ in size, so an entry in one does not promise an entry in another. Adding
    // or removing a creature means changing the matching count here.
    EXPECT_EQ(placement.poopY.size(), 68u);
    EXPECT_EQ(placement.poopOffsetX.size(), 63u);
    EXPECT_EQ(placement.foodX.size(), 63u);
    EXPECT_EQ(placement.foodY.size(), 67u);
    EXPECT_EQ(game::CarePlacement::find(placement.poopY, "morthAvel"), 826);
    EXPECT_EQ(game::CarePlacement::find(placement.poopOffsetX, "nocthrell"), -200);
    EXPECT_EQ(game::CarePlacement::find(placement.foodX, "holvarin"), 30);
    EXPECT_EQ(game::CarePlacement::find(placement.foodY, "undrevis"), 750);
    // A name without an entry gives an empty result, not 0, so a caller can tell a missing
    // creature from a real coordinate.
    EXPECT_FALSE(game::CarePlacement::find(placement.poopY, "ostraVineEgg"));
}

TEST_F(CareFixture, OneSavedDroppingAfterARestartMakesTheFirstTickSick)
{
    startHome("pyrondel", {{"poop", 0}, {"sick", 0}, {"hunger", 5}});
    waitMs(67500 + 2050);
    ASSERT_EQ(savedInt("poop"), 1);
    EXPECT_FALSE(flags().isSick);

    restart();
    // The sprite is rebuilt from the saved count of 1, but that alone makes nobody sick: sickness
    // is decided when the next dropping lands.
    ASSERT_EQ(home().state.poopSprites.size(), 1u);
    EXPECT_FALSE(flags().isSick);
    // Moved off centre so that the check for 320 proves that falling sick brings the creature
    // back.
    home().petSprite->x = 260;
    waitMs(67500 + 2050);
    EXPECT_EQ(savedInt("poop"), 2);
    EXPECT_EQ(home().state.poopSprites.size(), 2u);
    EXPECT_TRUE(flags().isSick);
    EXPECT_EQ(savedInt("sick"), 1);
    EXPECT_EQ(home().petSprite->sequence(), "wounded");
    EXPECT_FLOAT_EQ(home().petSprite->x, 320);

    // Still sick and still two on the floor: every further tick counts again.
    waitMs(67500 + 2050);
    EXPECT_EQ(savedInt("sick"), 2);
}

TEST_F(CareFixture, TheNextIntervalFollowsTheStageAtTheDropping)
{
    startHome("pyrondel");
    waitMs(67500 + 50);
    save("glimmet", "fanghOlt"); // evolved in the meantime: the top stage ticks faster
    waitMs(2000);
    // 60000 is fanghOlt's interval. The stage is looked up when the new timer starts, so a change
    // made after the tick already counts.
    EXPECT_NEAR(home().careTimer.remaining(), 60000, 100);
}

TEST_F(CareFixture, PauseKeepsTheRemainingTime)
{
    startHome("pyrondel", {{"hunger", 4}});
    waitMs(10000);
    care().pauseCareTimer();
    // About 57500 ms are left. The 200000 ms wait is long enough for more than one tick if the
    // pause did not hold.
    const double left = home().careTimer.remaining();
    waitMs(200000);
    EXPECT_EQ(savedInt("hunger"), 4);
    care().resumeCareTimer();
    waitMs(left - 100);
    EXPECT_EQ(savedInt("hunger"), 4);
    waitMs(150);
    EXPECT_EQ(savedInt("hunger"), 3);
}

TEST_F(CareFixture, APauseAskedForWhileTheDroppingWaitsHoldsTheNextTimer)
{
    startHome("pyrondel", {{"hunger", 4}});
    waitMs(67500 + 50);
    ASSERT_FALSE(care().hasCareTimer());
    // There is no timer to pause at this point, so the request has to be remembered and applied
    // when the dropping starts the next one.
    care().pauseCareTimer();
    waitMs(2000);
    ASSERT_TRUE(care().hasCareTimer());
    EXPECT_TRUE(care().timer.isPaused());
    waitMs(200000);
    EXPECT_EQ(savedInt("hunger"), 3);
    care().resumeCareTimer();
    // The held timer was paused from the moment it was made, so it still has its full interval to
    // run.
    waitMs(67500 + 50);
    EXPECT_EQ(savedInt("hunger"), 2);
}

TEST_F(CareFixture, AResumeBeforeTheDroppingCancelsTheHeldPause)
{
    startHome("pyrondel", {{"hunger", 4}});
    waitMs(67500 + 50);
    care().pauseCareTimer();
    // The resume must clear the remembered request, or the timer made at the dropping would start
    // out paused.
    care().resumeCareTimer();
    waitMs(2000);
    EXPECT_FALSE(care().timer.isPaused());
}

TEST_F(CareFixture, TeardownDuringTheDroppingWaitLeavesTheScreenAloneAndOneTimerAfterTheRebuild)
{
    startHome("pyrondel", {{"hunger", 6}, {"poop", 1}});
    waitMs(67500 + 50);
    ASSERT_EQ(savedInt("hunger"), 5);
    flags().isActivityRunning = true; // the activity menu opens the world
    home().clearHomeScreen();
    // The delayed half outlives the screen: it still saves the new count, but must neither draw on
    // the cleared screen nor start a timer.
    waitMs(2000);
    EXPECT_EQ(savedInt("poop"), 2) << "the dropping still counts";
    EXPECT_TRUE(home().state.poopSprites.empty());
    EXPECT_FALSE(home().petSprite);
    EXPECT_FALSE(care().hasCareTimer());
    waitMs(300000);
    EXPECT_EQ(savedInt("hunger"), 5) << "no tick while the home screen is away";

    // The rebuild draws the saved droppings and starts a fresh timer. The test never clears
    // isActivityRunning itself, though a tick is held back while that flag is set.
    home().buildHomeScreen();
    EXPECT_EQ(home().state.poopSprites.size(), 2u);
    waitMs(67500 + 50);
    EXPECT_EQ(savedInt("hunger"), 4);
    // 2000 ms for the dropping of the tick just seen, then one full interval. A second timer left
    // from before the teardown would take more than one step.
    waitMs(2000 + 67500 + 50);
    EXPECT_EQ(savedInt("hunger"), 3) << "exactly one timer: one step per interval";
}

TEST_F(CareFixture, AHurtCreatureIsWoundedAtTheDroppingEvenWithAMenuOpen)
{
    startHome("pyrondel", {{"poop", 0}});
    flags().isHurt = true;
    waitMs(67500 + 50);
    // Set only after the tick, so this tests the busy check made at the dropping and not the one
    // made at the tick.
    flags().isMenuOpen = true;
    waitMs(2000);
    EXPECT_EQ(home().petSprite->sequence(), "wounded");
    EXPECT_EQ(savedInt("poop"), 1);
    EXPECT_TRUE(home().state.poopSprites.empty()) << "busy: counted but not drawn";
}

TEST_F(CareFixture, WorldTeardownCancelsTheTimer)
{
    startHome("pyrondel", {{"hunger", 4}});
    home().clearHomeScreen();
    EXPECT_FALSE(care().hasCareTimer());
    waitMs(200000);
    EXPECT_EQ(savedInt("hunger"), 4);
}

} // namespace
} // namespace care_test
