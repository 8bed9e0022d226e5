/*
 * Checks cleaning, healing and refusing. Cleaning works in two steps: the droppings leave the
 * screen when the beam reaches its mark, and the zero is saved when the sweep ends. Healing
 * applies its result at the tap, from the hurt and sick flags and the saved happiness. A refusal
 * picks the button to shake by what the creature needs, and holds the care timer and the walk
 * until its animation is over, so state is checked both during and after it.
 */
#include "game/care/Cleaning.hpp"
#include "game/care/Refusal.hpp"
#include "tests/game/care/CareFixture.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace care_test {
namespace {

TEST_F(CareFixture, TheBeamTakesEveryDroppingAsItReaches520AndSavesZero)
{
    startHome("pyrondel", {{"poop", 3}});
    ASSERT_EQ(home().state.poopSprites.size(), 3u);
    // Kept as a second owner, so the sprite can still be asked whether it was removed once the
    // list has let go of it.
    auto first = home().state.poopSprites.front();
    tap("cleanButtonTouch");
    ASSERT_TRUE(flags().isCleaning);
    auto beam = home().state.cleanBeam;
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->name, "cleanBeam");
    // Stepping one frame at a time catches a dropping that goes too early. The loop ends on the
    // first frame at or past the mark, where all three must be gone together.
    while (beam->x < game::Cleaning::sweepFromX) {
        EXPECT_EQ(home().state.poopSprites.size(), 3u) << "beam at " << beam->x;
        frames(1);
    }
    EXPECT_TRUE(home().state.poopSprites.empty());
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(savedInt("poop"), 3) << "the count is saved when the sweep ends";
    waitMs(700);
    EXPECT_FALSE(flags().isCleaning);
    EXPECT_TRUE(beam->isRemoved());
    EXPECT_FALSE(home().state.cleanBeam);
    EXPECT_EQ(savedInt("poop"), 0);
}

TEST_F(CareFixture, CleaningAnEmptyRoomStillSweepsAndSavesZero)
{
    startHome("pyrondel", {{"poop", 0}});
    // Null replaces the saved count, so the 0 read at the end must have been written by the sweep
    // and cannot be left over from the start.
    save("poop", nullptr);
    tap("cleanButtonTouch");
    EXPECT_TRUE(home().state.cleanBeam);
    waitMs(700);
    EXPECT_EQ(savedInt("poop"), 0);
}

TEST_F(CareFixture, CleaningLeavesSicknessAndTheTimerAlone)
{
    startHome("pyrondel", {{"poop", 2}});
    flags().isSick = true;
    tap("cleanButtonTouch");
    // Unlike the food menu or a refusal, a sweep does not pause the care timer.
    EXPECT_FALSE(care().timer.isPaused());
    waitMs(700);
    EXPECT_TRUE(flags().isSick);
}

struct HealCase {
    bool hurt;
    bool sick;
    int happiness;
    int happinessAfter;
    const char* sequence;
    bool walkAllowedAfter;
};

void PrintTo(const HealCase& c, std::ostream* os)
{
    *os << (c.hurt ? "hurt " : "") << (c.sick ? "sick " : "") << "happiness " << c.happiness;
}

class HealingTest : public CareFixture, public ::testing::WithParamInterface<HealCase> {};

TEST_P(HealingTest, FollowsTheHealingRules)
{
    const auto& c = GetParam();
    startHome("pyrondel", {{"happiness", c.happiness}, {"hunger", 3}, {"poop", 1}, {"sick", 2}});
    flags().isHurt = c.hurt;
    flags().isSick = c.sick;
    // Walking is switched off and the creature moved off centre first, so the checks below show
    // what the tap itself changed.
    flags().isWalkAllowed = false;
    home().petSprite->x = 250;
    tap("medicalButtonTouch");
    EXPECT_EQ(savedInt("happiness"), c.happinessAfter);
    EXPECT_FALSE(flags().isHurt);
    EXPECT_FALSE(flags().isSick);
    EXPECT_FALSE(flags().isHealing);
    EXPECT_EQ(flags().isWalkAllowed, c.walkAllowedAfter);
    EXPECT_EQ(home().petSprite->sequence(), c.sequence);
    EXPECT_FLOAT_EQ(home().petSprite->x, 320);
    // Healing touches neither fullness, droppings nor the counter.
    EXPECT_EQ(savedInt("hunger"), 3);
    EXPECT_EQ(savedInt("poop"), 1);
    EXPECT_EQ(savedInt("sick"), 2);
    waitMs(10000);
    EXPECT_EQ(home().petSprite->sequence(), "standing");
}

// Hurt decides first: with both flags set, happiness goes from 4 to 3 and both flags clear. At 0
// it stays 0. Sickness alone takes 5 down to 0 and leaves walking off. With neither flag the
// creature refuses and keeps its happiness.
INSTANTIATE_TEST_SUITE_P(Rows, HealingTest,
                         ::testing::Values(HealCase{true, false, 4, 3, "happy", true},
                                           HealCase{true, true, 4, 3, "happy", true},
                                           HealCase{true, false, 0, 0, "happy", true},
                                           HealCase{false, true, 5, 0, "happy", false},
                                           HealCase{false, false, 5, 5, "refuse", false}));

TEST_F(CareFixture, TheMedicalButtonIsIgnoredWhileTheStatsCardIsShown)
{
    startHome("pyrondel", {{"happiness", 4}});
    flags().isHurt = true;
    flags().isStatsShown = true;
    tap("medicalButtonTouch");
    EXPECT_TRUE(flags().isHurt);
    EXPECT_EQ(savedInt("happiness"), 4);
}

TEST_F(CareFixture, TheRefusalShakesTheButtonSixMovesAndBringsItHome)
{
    startHome("pyrondel");
    flags().isSick = true;
    const auto button = home().medicalButtonTouch;
    const float homeX = care().stayX;
    // The offsets below are measured from stayX, so it must already equal the button's resting
    // place.
    ASSERT_FLOAT_EQ(homeX, button->x);
    const double start = harness->engine->getTimer();
    care().refuseAction();
    std::vector<float> xs;
    std::vector<double> at;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        xs.push_back(button->x);
        at.push_back(harness->engine->getTimer() - start);
    }
    // Where each move ends: the turning points and rests, in order.
    std::vector<float> ends;
    for (size_t i = 0; i < xs.size(); ++i) {
        // A sample ends a move when it lies 15 to either side or at home, within 0.01. Repeats are
        // folded, so several frames at rest add a single 0. The list starts empty, so a first
        // sample at home would add a leading 0: the shake must be under way by the first frame.
        const float offset = xs[i] - homeX;
        const bool extreme = std::abs(std::abs(offset) - 15.0f) < 0.01f || std::abs(offset) < 0.01f;
        if (extreme && (ends.empty() || std::abs(ends.back() - offset) > 0.01f)) {
            ends.push_back(offset);
        }
    }
    EXPECT_EQ(ends, (std::vector<float>{-15, 15, 0, -15, 15, 0}));
    // The list of ends skips positions beyond 15, so an overshoot would show only in these
    // extremes.
    float lowest = 0, highest = 0;
    for (const float x : xs) {
        lowest = std::min(lowest, x - homeX);
        highest = std::max(highest, x - homeX);
    }
    EXPECT_FLOAT_EQ(lowest, -15);
    EXPECT_FLOAT_EQ(highest, 15);
    // Six moves of 600 ms in all; each waits for a frame to start the next.
    size_t last = xs.size();
    // Walks back over the samples at rest, leaving last at the first one after which the button
    // stays home. Searching from the end keeps the short stop between the two shakes from passing
    // as the finish.
    while (last > 0 && std::abs(xs[last - 1] - homeX) < 0.01f) {
        --last;
    }
    ASSERT_GT(last, 0u);
    EXPECT_GE(at[last], 600 - 1);
    // Each of the six moves may start up to a frame late, allowed here as 34 ms, so the limit is
    // 600 + 204 = 804 ms.
    EXPECT_LE(at[last], 600 + 6 * 34);
    EXPECT_FLOAT_EQ(xs.back(), homeX);
}

TEST_F(CareFixture, AHungryCreatureThatIsWellShakesTheFoodButton)
{
    startHome("pyrondel", {{"hunger", 0}});
    const auto food = home().foodButtonTouch;
    const auto medical = home().medicalButtonTouch;
    const float foodX = food->x;
    const float medicalX = medical->x;
    care().refuseAction();
    waitMs(100);
    // Hungry but neither sick nor hurt points to the food button; in the sick case above it is the
    // medical button that moves.
    EXPECT_NE(food->x, foodX);
    EXPECT_FLOAT_EQ(medical->x, medicalX);
}

TEST_F(CareFixture, TheRefusalHoldsTheTimerAndTheWalkUntilTheAnimationEnds)
{
    startHome("pyrondel");
    flags().isHurt = true;
    // Mirrored on purpose, so the positive scale at the end must come from the refusal turning the
    // creature back.
    home().petSprite->xScale = -std::abs(home().petSprite->xScale);
    care().refuseAction();
    EXPECT_TRUE(care().timer.isPaused());
    EXPECT_FALSE(flags().isWalkAllowed);
    EXPECT_TRUE(flags().isWalkPaused);
    EXPECT_EQ(home().state.walk.walkDirection, game::WalkDirection::none);
    waitMs(15000);
    EXPECT_FALSE(care().timer.isPaused());
    EXPECT_TRUE(flags().isWalkAllowed);
    EXPECT_FALSE(flags().isWalkPaused);
    EXPECT_EQ(home().state.walk.walkDirection, game::WalkDirection::left);
    // A refusal heals nothing, so the creature goes back to "wounded" and not to "standing".
    EXPECT_EQ(home().petSprite->sequence(), "wounded");
    EXPECT_GT(home().petSprite->xScale, 0);
    EXPECT_FLOAT_EQ(home().petSprite->x, 320);
}

TEST_F(CareFixture, TwoRefusalsInARowLeaveTheButtonHome)
{
    startHome("pyrondel");
    const auto food = home().foodButtonTouch;
    const float foodX = food->x;
    care().refuseAction();
    waitMs(100);
    // At 100 ms the button is away from home. Taking that position as the new home would leave it
    // shifted for good, so the second shake has to end at the original one.
    care().refuseAction();
    waitMs(1500);
    EXPECT_FLOAT_EQ(food->x, foodX);
}

} // namespace
} // namespace care_test
