/*
 * Checks feeding at two levels: the table test calls the rule function directly with plain
 * numbers, and the fixture tests go through the food button, the menu and the meal and read what
 * was saved. Opening the menu pauses the care timer, and choosing an item saves the new numbers at
 * once. The end of the meal, four seconds later, clears the feeding state and raises sickness if
 * it is due. A refused apple skips the meal, and a sick or hurt creature gets no menu at all.
 */
#include "game/care/FeedingRules.hpp"
#include "tests/game/care/CareFixture.hpp"

namespace care_test {
namespace {

using game::Food;

// The rows share the same starting stocks, 2 pizzas and sickness 3, so the After values show the
// change directly: 3 pizzas means one more eaten, sickness 0 means a reset and 4 means one more.
struct FeedingCase {
    Food food;
    int fullness;
    int happiness;
    // The rule the function reports having applied. Checking it catches a right result reached
    // through the wrong rule.
    int row;
    int fullnessAfter;
    int happinessAfter;
    int pizzasAfter;   // from 2
    int sicknessAfter; // from 3
    bool refused;
    bool makesSick;
};

void PrintTo(const FeedingCase& c, std::ostream* os)
{
    *os << (c.food == Food::apple ? "apple" : "pizza") << " at fullness " << c.fullness << ", happiness "
        << c.happiness;
}

class FeedingTableTest : public ::testing::TestWithParam<FeedingCase> {};

TEST_P(FeedingTableTest, FollowsTheFeedingTable)
{
    const auto& c = GetParam();
    // The last two arguments are the pizzas eaten and the sickness counter before the meal.
    const auto out = game::feedingOutcome(c.food, c.fullness, c.happiness, 2, 3);
    EXPECT_EQ(out.row, c.row);
    EXPECT_EQ(out.fullness, c.fullnessAfter);
    EXPECT_EQ(out.happiness, c.happinessAfter);
    EXPECT_EQ(out.pizzasEaten, c.pizzasAfter);
    EXPECT_EQ(out.sickness, c.sicknessAfter);
    EXPECT_EQ(out.refused, c.refused);
    EXPECT_EQ(out.makesSick, c.makesSick);
}

// Fullness 6 is full. An apple adds one and a pizza two, capped at 6, so a pizza at 5 gives 6 and
// not 7. Filling up on an apple resets the sickness counter, while filling up on a pizza leaves it
// at 3. The row at fullness 9 shows that values above 6 count as full too and are left as they
// are.
INSTANTIATE_TEST_SUITE_P(Rows, FeedingTableTest,
                         ::testing::Values(
                             // apple, not full: one step fuller
                             FeedingCase{Food::apple, 0, 4, 1, 1, 4, 2, 3, false, false},
                             FeedingCase{Food::apple, 4, 4, 1, 5, 4, 2, 3, false, false},
                             // apple that fills: the sickness counter starts again
                             FeedingCase{Food::apple, 5, 4, 2, 6, 4, 2, 0, false, false},
                             // pizza: two steps, happier
                             FeedingCase{Food::pizza, 0, 2, 3, 2, 3, 3, 3, false, false},
                             FeedingCase{Food::pizza, 3, 2, 3, 5, 3, 3, 3, false, false},
                             FeedingCase{Food::pizza, 4, 2, 4, 6, 3, 3, 3, false, false},
                             FeedingCase{Food::pizza, 5, 5, 4, 6, 6, 3, 3, false, false},
                             // a pizza while not full can take happiness to 7, no further
                             FeedingCase{Food::pizza, 2, 6, 3, 4, 7, 3, 3, false, false},
                             FeedingCase{Food::pizza, 5, 6, 4, 6, 7, 3, 3, false, false},
                             FeedingCase{Food::pizza, 2, 7, 3, 4, 7, 3, 3, false, false},
                             // pizza forced on a full creature: sick, and happier only up to 6
                             FeedingCase{Food::pizza, 6, 5, 5, 6, 6, 3, 4, false, true},
                             FeedingCase{Food::pizza, 6, 6, 5, 6, 6, 3, 4, false, true},
                             FeedingCase{Food::pizza, 6, 7, 5, 6, 7, 3, 4, false, true},
                             // a full creature refuses an apple and its counter starts again
                             FeedingCase{Food::apple, 6, 4, 6, 6, 4, 2, 0, true, false},
                             FeedingCase{Food::apple, 9, 4, 6, 9, 4, 2, 0, true, false}));

class FeedingFixture : public CareFixture {
  protected:
    // The wait gives the menu time to slide in before the item is tapped. A failed ASSERT leaves
    // only this helper, so the calling test goes on and may report follow-up failures.
    void openMenuAndChoose(const std::string& food)
    {
        tap("foodButtonTouch");
        waitMs(150);
        ASSERT_TRUE(harness->find(food)) << "the menu shows " << food;
        tap(food);
    }
};

TEST_F(FeedingFixture, OpeningTheMenuWritesZeroIntoUnwrittenStocksOnly)
{
    startHome("pyrondel");
    // Entry 23 gets a value while 22 stays unwritten, which reads as false. Opening the menu turns
    // the false into 0 but must not overwrite the 7.
    game().valueStore.setNewSaveArray(23, 7);
    ASSERT_EQ(game().valueStore.getNewSaveArray(22), false);
    tap("foodButtonTouch");
    EXPECT_TRUE(flags().isFeeding);
    EXPECT_TRUE(care().food.isFoodMenuOpen);
    EXPECT_EQ(game().valueStore.getNewSaveArray(22), 0);
    EXPECT_EQ(game().valueStore.getNewSaveArray(23), 7);
    EXPECT_TRUE(care().timer.isPaused());
    ASSERT_TRUE(home().state.foodGroup);
    EXPECT_EQ(home().state.foodGroup->name, "foodGroup");
    EXPECT_EQ(home().state.foodMenu->name, "foodMenu");
}

TEST_F(FeedingFixture, TheFoodButtonAgainClosesTheMenuWithoutFeeding)
{
    startHome("pyrondel", {{"hunger", 2}});
    tap("foodButtonTouch");
    waitMs(150);
    tap("foodButtonTouch");
    // Feeding ends at the second tap, but the group is checked only after the slide has had time
    // to finish.
    EXPECT_FALSE(flags().isFeeding);
    waitMs(150);
    EXPECT_FALSE(home().state.foodGroup);
    EXPECT_FALSE(care().food.isFoodMenuSliding);
    EXPECT_FALSE(care().timer.isPaused());
    EXPECT_EQ(savedInt("hunger"), 2);
}

TEST_F(FeedingFixture, AnAppleIsEatenForFourSeconds)
{
    startHome("pyrondel", {{"hunger", 2}, {"happiness", 3}});
    openMenuAndChoose("apple");
    EXPECT_TRUE(flags().isEating);
    // The gain is saved when the meal starts, not when it ends: 2 is already 3 while the creature
    // is still eating.
    EXPECT_EQ(savedInt("hunger"), 3);
    EXPECT_EQ(home().petSprite->sequence(), "eating");
    // A pointer of its own lets the test ask about the sprite's removal after the meal.
    auto food = home().state.foodState.foodToEat;
    ASSERT_TRUE(food);
    EXPECT_FLOAT_EQ(food->x, 140);
    EXPECT_FLOAT_EQ(food->y, 680 + 100);
    EXPECT_FLOAT_EQ(food->xScale, 0.8f);
    // 3800 ms and then 300 more bracket the end of the meal at 4000.
    waitMs(3800);
    EXPECT_TRUE(flags().isFeeding);
    waitMs(300);
    EXPECT_FALSE(flags().isFeeding);
    EXPECT_FALSE(flags().isEating);
    EXPECT_TRUE(food->isRemoved());
    EXPECT_FALSE(care().timer.isPaused());
    EXPECT_EQ(savedInt("happiness"), 3);
}

TEST_F(FeedingFixture, APizzaForcedOnAFullCreatureMakesItSick)
{
    startHome("pyrondel", {{"hunger", 6}, {"sick", 0}, {"numPizza", 0}, {"happiness", 2}});
    openMenuAndChoose("pizza");
    EXPECT_EQ(savedInt("hunger"), 6);
    EXPECT_EQ(savedInt("sick"), 1);
    EXPECT_EQ(savedInt("numPizza"), 1);
    EXPECT_EQ(savedInt("happiness"), 3);
    // The counter went to 1 at the choice, but the flag waits for the end of the meal, so the
    // creature eats first and only then shows "wounded".
    EXPECT_FALSE(flags().isSick);
    waitMs(4100);
    EXPECT_TRUE(flags().isSick);
    EXPECT_EQ(home().petSprite->sequence(), "wounded");
    // Sick now: the food button refuses and the medical button shakes.
    const float medicalX = home().medicalButtonTouch->x;
    tap("foodButtonTouch");
    EXPECT_FALSE(care().food.isFoodMenuOpen);
    EXPECT_EQ(home().petSprite->sequence(), "refuse");
    waitMs(100);
    EXPECT_NE(home().medicalButtonTouch->x, medicalX);
}

TEST_F(FeedingFixture, APizzaWhileNotFullSavesHappinessSeven)
{
    startHome("pyrondel", {{"hunger", 3}, {"happiness", 6}, {"numPizza", 0}});
    openMenuAndChoose("pizza");
    EXPECT_EQ(savedInt("hunger"), 5);
    // While the creature is not full a pizza may lift happiness from 6 to 7; forced on a full one
    // it would have stayed at 6.
    EXPECT_EQ(savedInt("happiness"), 7);
    EXPECT_EQ(savedInt("numPizza"), 1);
}

TEST_F(FeedingFixture, AFullCreatureRefusesAnAppleAndTheFoodButtonShakes)
{
    startHome("pyrondel", {{"hunger", 6}, {"sick", 2}});
    const float foodX = home().foodButtonTouch->x;
    openMenuAndChoose("apple");
    // A refusal still writes: the counter goes from 2 to 0 although nothing is eaten.
    EXPECT_EQ(savedInt("sick"), 0);
    EXPECT_FALSE(flags().isEating);
    EXPECT_FALSE(flags().isFeeding);
    EXPECT_EQ(home().petSprite->sequence(), "refuse");
    EXPECT_FALSE(home().state.foodState.foodToEat);
    waitMs(100);
    EXPECT_NE(home().foodButtonTouch->x, foodX);
    // Longer than the whole shake, so the button must be back in its place.
    waitMs(1000);
    EXPECT_FLOAT_EQ(home().foodButtonTouch->x, foodX);
}

TEST_F(FeedingFixture, ATickDuringTheMealWaitsForItsEnd)
{
    startHome("pyrondel", {{"hunger", 2}});
    // Leaves 1000 ms on the timer when the menu pauses it.
    waitMs(67500 - 1000);
    openMenuAndChoose("apple");
    ASSERT_EQ(savedInt("hunger"), 3);
    // Longer than the 1000 ms that were left but shorter than the meal, so a tick that ignored the
    // meal would show here as 2.
    waitMs(3000);
    EXPECT_EQ(savedInt("hunger"), 3) << "the timer was paused by the menu, then the meal holds the tick";
    // Long enough for the held tick but not for a second one, which needs 2000 ms for the dropping
    // and another 67500. Fullness therefore falls by exactly one step.
    waitMs(67500);
    EXPECT_EQ(savedInt("hunger"), 2);
}

TEST_F(FeedingFixture, AHurtCreatureRefusesTheFoodButtonWithoutAMenu)
{
    startHome("pyrondel");
    flags().isHurt = true;
    tap("foodButtonTouch");
    // The refusal comes before a menu is built, so no group is left on the screen to close.
    EXPECT_FALSE(care().food.isFoodMenuOpen);
    EXPECT_FALSE(home().state.foodGroup);
    EXPECT_EQ(home().petSprite->sequence(), "refuse");
}

} // namespace
} // namespace care_test
