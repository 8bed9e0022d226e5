/*
 * Checks how a creature grows: experience awards and their panel, health on a build, hatching, and
 * the evolution scene. A test writes its starting save through startHome, makes one call on the
 * battle or home object, then steps frames until a flag drops and compares the save with what it
 * expects. Awards and evolutions write their result at once and play the animation afterwards, so
 * several tests look at the save both before and after the wait.
 */
#include "game/home/GrowthRules.hpp"
#include "tests/game/battle/HomeFixture.hpp"

#include <random>

using battle_testing::HomeSetup;

namespace {

class GrowthTest : public battle_testing::HomeFixture {
  protected:
    // The gain the next award will draw from the game's generator.
    int nextGain(int low, int high)
    {
        // Drawing from a copy leaves the game's generator where it was, so the award draws the
        // same number. It must be called right before the award, with that label's exact range,
        // since any draw in between would shift the sequence.
        auto copy = g().random;
        return std::uniform_int_distribution<int>(low, high)(copy);
    }
};

TEST_F(GrowthTest, AnAwardRunsItsPanelAndSavesLevelsWithTheRemainder)
{
    startHome({.creature = "falquin", .level = 5, .exp = 900});
    const int gain = nextGain(2500, 3500);
    g().battle.addExpForStage("zuvai");
    EXPECT_TRUE(flags().isEXP);
    EXPECT_DOUBLE_EQ(saved(game::expKeys).get<double>(), 900 + gain); // written at once
    ASSERT_TRUE(h->find("expPanel"));
    ASSERT_TRUE(runUntil([this] { return !flags().isEXP; }, 4000));
    EXPECT_FALSE(h->find("expPanel"));
    const int total = 900 + gain;
    // With a gain of 2600 the total is 3500: three levels, so level 8, with 500 left over.
    EXPECT_EQ(saved(game::levelKeys), 5 + total / 1000);
    // The remainder is carried over in bar units. One of the 300 units is worth 1000 / 300, about
    // 3.3 experience, which is the allowed error.
    EXPECT_NEAR(saved(game::expKeys).get<double>(), total % 1000, 1000.0 / 300);
    EXPECT_TRUE(flags().levelUpFlag);
    EXPECT_TRUE(g().home.getIfLevelUp());
}

TEST_F(GrowthTest, AnAwardWithoutALevelKeepsTheFlagAndTheLevel)
{
    startHome({.creature = "pyrondel", .level = 7, .exp = 100});
    const int gain = nextGain(300, 500);
    // The largest gain, 500, brings the total to 600, which stays short of a level, so the saved
    // sum can be compared exactly.
    g().battle.addExpForStage("plimsa");
    ASSERT_TRUE(runUntil([this] { return !flags().isEXP; }, 4000));
    EXPECT_EQ(saved(game::levelKeys), 7);
    EXPECT_DOUBLE_EQ(saved(game::expKeys).get<double>(), 100 + gain);
    EXPECT_FALSE(flags().levelUpFlag);
}

TEST_F(GrowthTest, TheBarShowsOneUnitAFrame)
{
    startHome({.creature = "falquin", .level = 5, .exp = 0});
    g().battle.addExpForStage("plimsa"); // at least 300: 90 units of a 1000 need
    h->waitMs(400 + 34);
    const auto fill = std::dynamic_pointer_cast<engine::Line>(h->find("expFill"));
    ASSERT_TRUE(fill);
    const float before = fill->points.back().y;
    // At least 90 units are due, so 30 frames end well before the bar is done, and no level-up
    // resets it in between.
    h->frames(30);
    EXPECT_FLOAT_EQ(fill->points.back().y - before, 30.0f);
}

TEST_F(GrowthTest, AnUnknownLabelGainsNothing)
{
    startHome({.creature = "falquin", .level = 5, .exp = 250});
    g().battle.addExpForStage("nothing");
    // With no gain range for the label, the panel must still finish and clear isEXP, or the game
    // would stay held.
    ASSERT_TRUE(runUntil([this] { return !flags().isEXP; }, 400));
    EXPECT_DOUBLE_EQ(saved(game::expKeys).get<double>(), 250);
    EXPECT_EQ(saved(game::levelKeys), 5);
}

TEST_F(GrowthTest, EveryBuildRefillsHealth)
{
    startHome({.creature = "pyrondel"});
    EXPECT_EQ(g().home.slot.health(), 170);
    // A value other than 170 goes in first, so that the 170 read afterwards can only come from the
    // rebuild.
    g().home.slot.setHealth(40);
    g().home.buildHomeScreen();
    EXPECT_EQ(g().valueStore.getNewSaveArray(24), 170);
}

TEST_F(GrowthTest, AnEggHatchesAfterTwoHundredFiftyFrames)
{
    startHome({.creature = "falquinEgg", .level = 5});
    ASSERT_TRUE(flags().isEgg);
    EXPECT_EQ(g().valueStore.getNewSaveArray(24), 170);
    // The build's own frame counted one already.
    h->frames(249);
    EXPECT_NE(g().home.petSprite->sequence(), "hatching");
    // One frame from the build and 249 from here make 250 without hatching; the next one starts
    // it.
    h->frames(1);
    EXPECT_EQ(g().home.petSprite->sequence(), "hatching");
    EXPECT_FALSE(flags().isWalkAllowed);
    ASSERT_TRUE(runUntil([this] { return g().saveRecord.getSaveArray("glimmet") == "falquin"; }, 600));
    EXPECT_TRUE(flags().isEgg); // until the sprite is rebuilt 500 ms later
    h->waitMs(520);
    EXPECT_FALSE(flags().isEgg);
    EXPECT_TRUE(flags().isWalkAllowed);
    EXPECT_EQ(g().home.petSprite->name, "petSprite");
    EXPECT_FALSE(g().home.petSprite->isRemoved());
}

TEST_F(GrowthTest, TheEvolutionSceneWritesTheNextFormAndLastsAboutTwentyTwoSeconds)
{
    startHome({.creature = "thuvrel", .level = 10, .happiness = 4});
    // Worked out from the same happiness as in the save, and before the scene runs, because the
    // scene replaces the creature's key.
    const std::string next(game::GrowthRules::nextFormOf("thuvrel", 4));
    const double start = h->engine->getTimer();
    g().battle.zentivolve(std::nullopt, true);
    EXPECT_TRUE(flags().isZENTIVOLVING);
    EXPECT_TRUE(flags().isActivityRunning);
    EXPECT_EQ(g().saveRecord.getSaveArray("glimmet"), next); // saved at once
    EXPECT_EQ(saved(game::happinessKeys), 4);
    ASSERT_TRUE(h->find("oldSilhouette"));
    // Traced from the sheet (a plain white shape when the sheet cannot be read), not an image.
    EXPECT_NE(h->find("oldSilhouette")->kind(), engine::DisplayKind::Image);
    // Happiness still reads 4 at the start and turns to 6 about 6.4 seconds in; the extra 40 ms
    // cover one more frame.
    h->waitMs(100 + 6300 + 40);
    EXPECT_EQ(saved(game::happinessKeys), 6);
    ASSERT_TRUE(runUntil([this] { return !flags().isZENTIVOLVING; }, 30 * 30));
    const double length = h->engine->getTimer() - start;
    EXPECT_GT(length, 21000.0);
    EXPECT_LT(length, 23500.0);
    EXPECT_TRUE(flags().isActivityRunning); // the caller clears it
    EXPECT_EQ(g().home.petSprite->alpha, 1.0f);
    EXPECT_FALSE(h->find("zentivolveCover"));
    EXPECT_FALSE(h->find("oldSilhouette"));
}

TEST_F(GrowthTest, ACreatureWithAWhiteImageUsesItAsItsSilhouette)
{
    startHome({.creature = "falquin", .level = 3});
    g().battle.zentivolve();
    // The cast gives null for a traced shape, so the assert below also proves that an image was
    // used, unlike for thuvrel.
    const auto silhouette = std::dynamic_pointer_cast<engine::Image>(h->find("oldSilhouette"));
    ASSERT_TRUE(silhouette);
    EXPECT_EQ(silhouette->path, "white/falquinWhite.png");
    EXPECT_FLOAT_EQ(silhouette->width, 207.0f);
}

TEST_F(GrowthTest, TheEvolutionSongPlaysOnAndroidOnly)
{
    for (const char* platform : {"Android", "Linux"}) {
        startHome({.creature = "thuvrel", .level = 10, .platform = platform});
        g().battle.zentivolve(std::nullopt, true);
        h->waitMs(300);
        bool played = false;
        for (const auto& record : h->audio().records()) {
            // A substring is searched for, so a folder or an ending in the recorded name does not
            // matter.
            played = played || record.name.find("zentivolveSong") != std::string::npos;
        }
        EXPECT_EQ(played, std::string(platform) == "Android") << platform;
    }
}

} // namespace
