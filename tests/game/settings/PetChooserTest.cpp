/*
 * Checks the creature chooser that opens when an empty save slot is tapped in the settings. Each
 * test starts in slot 1, moves to the empty slot 3 and then either goes back or picks a line. A
 * pick writes its key at once, while the level, the stats and the new home screen are checked only
 * after the beam has run, so the tests wait kBeamToPickMs in between. Saved keys without a number
 * belong to slot 1, and those ending in 3 to slot 3.
 */
#include "engine/display/Text.hpp"
#include "tests/game/settings/SettingsFixture.hpp"

namespace settings_test {
namespace {

// The chooser's beam: 300 ms drop and 1600 ms widening, then the pick takes effect.
constexpr double kBeamToPickMs = 1950.0;

class ChooserFixture : public SettingsFixture {
  protected:
    // Slot 1 holds pyrondel with two droppings; slot 3 is empty.
    void openFromEmptySlot(testing_support::HarnessOptions options = {})
    {
        // Slot 3 gets hunger and happiness but no creature, so it still counts as empty. The pick
        // test later checks that both values are kept.
        startHome("pyrondel", {{"poop", 2}, {"hunger3", 3}, {"happiness3", 2}}, options);
        openSettings();
        tapInPanel("fileSaveRow3");
    }
};

TEST_F(ChooserFixture, AnEmptySlotRowOpensTheChooserWithBack)
{
    openFromEmptySlot();
    // The slot number changes as soon as the row is tapped, before a creature is chosen, which is
    // why Back has to restore it.
    EXPECT_EQ(saved("save"), 3);
    EXPECT_FALSE(shown("settingsPanel"));
    EXPECT_TRUE(shown("petChooser"));
    EXPECT_TRUE(shown("chooserTitle"));
    EXPECT_TRUE(flags().isMenuOpen);
    EXPECT_TRUE(game().care.timer.isPaused());
    EXPECT_FLOAT_EQ(find("chooserBackButton")->alpha, 1.0f);
    for (int line = 1; line <= 14; ++line) {
        EXPECT_TRUE(find("chooserLine" + std::to_string(line))) << line;
        // Only Android names them.
        const auto label = std::dynamic_pointer_cast<engine::Text>(find("chooserLabel" + std::to_string(line)));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), "");
    }
}

TEST_F(ChooserFixture, BackEmptiesTheSlotAndRestoresThePreviousOne)
{
    openFromEmptySlot();
    waitMs(400);
    tap("chooserBackButton");
    EXPECT_FALSE(shown("petChooser"));
    EXPECT_FALSE(shown("chooserBackButton"));
    EXPECT_EQ(saved("glimmet3"), "nothing");
    EXPECT_EQ(saved("save"), 1);
    EXPECT_FALSE(flags().isMenuOpen);
    // Slot 1's droppings are drawn again.
    EXPECT_EQ(home().state.poopSprites.size(), 2u);
    EXPECT_FALSE(game().care.timer.isPaused());
}

// One line of the chooser, the key that tapping it must save, and whether that creature starts as
// an egg.
struct PickCase {
    int line;
    const char* key;
    bool egg;
};

class ChooserPick : public ChooserFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ChooserPick, TheCreatureStandsAtLevelFiveWithFullHealth)
{
    openFromEmptySlot();
    // Puts a different number in place first, so the 170 expected after the pick cannot be a value
    // left from before.
    game().valueStore.setNewSaveArray(26, 12);
    waitMs(400);
    const std::string line = "chooserLine" + std::to_string(GetParam().line);
    tapInPanel(line);
    // The key is saved by the tap itself, while the beam is still running.
    EXPECT_EQ(saved("glimmet3"), GetParam().key);
    ASSERT_TRUE(shown("choiceBeam"));
    waitMs(kBeamToPickMs);
    EXPECT_FALSE(shown("petChooser"));
    EXPECT_EQ(saved("save"), 3);
    EXPECT_EQ(saved("level3"), 5);
    EXPECT_EQ(game().valueStore.getNewSaveArray(26), 170);
    EXPECT_EQ(home().getIsEgg(), GetParam().egg);
    EXPECT_EQ(home().petSprite->name, "petSprite");
    // The stats are those of the level the creature is saved with.
    const auto base = home().growth.getBaseStats(GetParam().key);
    const auto gain = home().growth.getLevelGain(GetParam().key);
    // A creature saved at level 5 gets five gains on top of its base. With a base of 10 and a gain
    // of 2, for example, power would be 10 + 5 * 2 = 20.
    EXPECT_DOUBLE_EQ(saved("power").get<double>(), base.power + 5 * gain.power);
    // What the slot held stays.
    EXPECT_EQ(saved("hunger3"), 3);
    EXPECT_EQ(saved("happiness3"), 2);
    EXPECT_FALSE(flags().isMenuOpen);
    // The pick takes effect while the beam is still visible, so its fade needs this extra time.
    waitMs(800);
    EXPECT_FALSE(shown("choiceBeam"));
}

// The sample covers one line that gives an egg and two that give hatched creatures.
INSTANTIATE_TEST_SUITE_P(Lines, ChooserPick,
                         ::testing::Values(PickCase{1, "quenlipEgg", true}, PickCase{7, "quivlet", false},
                                           PickCase{13, "mirelisk", false}));

TEST_F(ChooserFixture, BackAfterAPickCannotMoveThePickToAnotherSlot)
{
    openFromEmptySlot();
    waitMs(400);
    tapInPanel("chooserLine7");
    // Back comes while the beam is running. If it still worked, it would return to slot 1 and the
    // pick would then land there, so slot 1 is checked for its old creature below.
    tap("chooserBackButton");
    EXPECT_EQ(saved("save"), 3);
    EXPECT_EQ(saved("glimmet3"), "quivlet");
    waitMs(kBeamToPickMs);
    EXPECT_EQ(saved("save"), 3);
    EXPECT_EQ(saved("glimmet3"), "quivlet");
    EXPECT_EQ(saved("glimmet"), "pyrondel");
    EXPECT_EQ(saved("level3"), 5);
}

TEST_F(ChooserFixture, ASecondLineWritesItsKeyButRunsNoSecondBeam)
{
    openFromEmptySlot();
    waitMs(400);
    tapInPanel("chooserLine7");
    const int beepsAfterFirst = beeps();
    tapInPanel("chooserLine8");
    // The second tap replaces the saved key but makes no sound.
    EXPECT_EQ(saved("glimmet3"), "rubrosk");
    EXPECT_EQ(beeps(), beepsAfterFirst);
    waitMs(kBeamToPickMs);
    // The home screen shows the second creature, so the key is read when the beam finishes and not
    // when it starts.
    EXPECT_EQ(home().petSprite->sheet()->path(), "imageSheets/rubroskSprite.png");
}

TEST_F(ChooserFixture, TheBeamFadesAwayEvenIfTheSettingsOpenAgainMeanwhile)
{
    openFromEmptySlot();
    waitMs(400);
    tapInPanel("chooserLine7");
    waitMs(kBeamToPickMs);
    ASSERT_FALSE(flags().isMenuOpen);
    // The beam must still be visible here, or the test would not cover the settings opening during
    // the fade.
    ASSERT_TRUE(shown("choiceBeam"));
    // A young form is free at once: the player opens the settings while the beam still fades.
    openSettings();
    ASSERT_TRUE(shown("settingsPanel"));
    waitMs(1000);
    EXPECT_FALSE(shown("choiceBeam"));
}

TEST_F(ChooserFixture, AndroidNamesTheLines)
{
    testing_support::HarnessOptions android;
    android.platform = "Android";
    openFromEmptySlot(android);
    const auto label = std::dynamic_pointer_cast<engine::Text>(find("chooserLabel6"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "ostraVine");
    // The label has text only on this platform; elsewhere the same object exists with an empty
    // string.
    EXPECT_FLOAT_EQ(label->fontSize(), 40.0f);
}

} // namespace
} // namespace settings_test
