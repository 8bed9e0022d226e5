/*
 * Checks the stats card from its button to its bars, texts and gear. Opening sets isStatsOpen,
 * isStatsShown and isStatsSliding together and pauses the care timer. Closing clears isStatsOpen
 * at once but isStatsShown only after the card has slid out, and touches on the button during a
 * slide are ignored. The bars grow by frames and not by time, so their test counts frames exactly.
 * The first opening also raises a one-time tip, which openCard answers so that the other tests can
 * go on.
 */
#include "game/care/StatsCard.hpp"

#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "game/care/StatsBars.hpp"
#include "tests/game/care/CareFixture.hpp"

namespace care_test {
namespace {

namespace bars = game::stats_bars;

// Compares red, green and blue only, so a difference in alpha goes unnoticed.
bool sameColour(const engine::Paint& paint, engine::Color c)
{
    return paint.color.r == c.r && paint.color.g == c.g && paint.color.b == c.b;
}

class StatsFixture : public CareFixture {
  protected:
    // Answers the settings tip that comes with a first opening. Tests about the tip itself tap the
    // button directly instead.
    void openCard()
    {
        tap("statsButtonTouch");
        answerAlerts();
    }
    // Gives null both when nothing has the name and when the object found is not a Rect, so
    // callers assert the result before using it.
    std::shared_ptr<engine::Rect> bar(const std::string& name)
    {
        return std::dynamic_pointer_cast<engine::Rect>(harness->find(name));
    }
};

TEST_F(StatsFixture, TheCardSlidesInOverTheHomeScreenAndOutAgain)
{
    startHome("pyrondel");
    openCard();
    EXPECT_TRUE(flags().isStatsOpen);
    EXPECT_TRUE(flags().isStatsShown);
    EXPECT_TRUE(flags().isStatsSliding);
    EXPECT_FALSE(flags().isWalkAllowed);
    EXPECT_TRUE(care().timer.isPaused());
    const auto card = home().state.statsCard;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, "statsCard");
    // Long enough for the slide to end, so the frame is measured at rest. Its middle should be at
    // 320 across and 576 - 50 = 526 down.
    waitMs(150);
    EXPECT_FALSE(flags().isStatsSliding);
    // The frame ends centred across the screen, 50 above its middle.
    const auto frame = card->contentBounds();
    const auto frameBounds = home().state.statsCardFrame->contentBounds();
    EXPECT_NEAR((frameBounds.xMin + frameBounds.xMax) / 2, 320, 0.5);
    EXPECT_NEAR((frameBounds.yMin + frameBounds.yMax) / 2, 576 - 50, 0.5);
    EXPECT_NEAR(frameBounds.xMax - frameBounds.xMin, 573, 0.5);
    (void)frame;

    tap("statsButtonTouch");
    EXPECT_FALSE(flags().isStatsOpen);
    // While the card slides out it is no longer open but still shown, so code that asks whether it
    // covers the screen must look at isStatsShown.
    EXPECT_TRUE(flags().isStatsShown);
    waitMs(150);
    EXPECT_FALSE(flags().isStatsShown);
    EXPECT_FALSE(flags().isStatsSliding);
    EXPECT_TRUE(card->isRemoved());
    EXPECT_FALSE(home().state.statsCard);
    EXPECT_FALSE(care().timer.isPaused());
}

TEST_F(StatsFixture, TheStatsButtonIsIgnoredWhileTheCardSlides)
{
    startHome("pyrondel");
    openCard();
    ASSERT_TRUE(flags().isStatsSliding);
    // The touch goes straight to the input at a fixed spot, with no wait before it, so it arrives
    // while the card is still sliding. Had it been taken, isStatsOpen would now be false.
    harness->engine->input().touch(engine::TouchPhase::Began, 80, 1030);
    harness->engine->input().touch(engine::TouchPhase::Ended, 80, 1030);
    EXPECT_TRUE(flags().isStatsOpen);
}

TEST_F(StatsFixture, TheSettingsTipShowsOnceEverAcrossRestarts)
{
    startHome("pyrondel");
    // openCard is not used here because it would answer the alert before it could be checked.
    tap("statsButtonTouch");
    ASSERT_TRUE(harness->engine->alerts().isOpen());
    const auto alerts = harness->engine->alerts().open();
    EXPECT_EQ(alerts.back().title, "KORVEX INFO");
    EXPECT_EQ(alerts.back().message, "Touch Gear in Top Right Hand Corner to Access Settings");
    EXPECT_EQ(alerts.back().buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(flags().isStatsShown) << "the card opens behind the tip";
    answerAlerts();
    waitMs(150);
    tap("statsButtonTouch");
    waitMs(150);
    tap("statsButtonTouch");
    EXPECT_FALSE(harness->engine->alerts().isOpen());
    // The tip must stay away after a restart too, so having shown it has to be saved and not just
    // kept in memory.
    restart();
    tap("statsButtonTouch");
    EXPECT_FALSE(harness->engine->alerts().isOpen());
}

// Inputs and final bar widths for one opening. The widths for happiness and fullness are 170 *
// value / 6, so 2 gives about 56.7; a value of 0 leaves the bar at startWidth.
struct BarCase {
    int happiness;
    int fullness;
    nlohmann::json health; // value-store entry 24
    float happyWidth;
    float hungryWidth;
    float healthWidth;
    engine::Color healthColour;
};

void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << "happiness " << c.happiness << ", fullness " << c.fullness << ", health " << c.health.dump();
}

class StatsBarTest : public StatsFixture, public ::testing::WithParamInterface<BarCase> {};

const engine::Color red{1, 0, 0};
const engine::Color yellow{1, 1, 0};
const engine::Color green{0, 1, 0};

TEST_P(StatsBarTest, BarsGrowOver22FramesToTheirWidthAndColour)
{
    const auto& c = GetParam();
    startHome("pyrondel", {{"happiness", c.happiness}, {"hunger", c.fullness}});
    game().valueStore.setNewSaveArray(24, c.health);
    openCard();
    const auto happy = bar("happyBar");
    const auto hungry = bar("hungryBar");
    const auto health = bar("healthBar");
    ASSERT_TRUE(happy && hungry && health);
    // The touch's last frame was the first frame of growth.
    if (c.healthWidth > bars::startWidth) {
        // One step is the target divided by 22. The largest, 170 / 22, is about 7.7 and still in
        // the red range, so a growing health bar starts red whatever colour it ends with.
        EXPECT_FLOAT_EQ(health->width, c.healthWidth / 22);
        EXPECT_TRUE(sameColour(health->fill, red));
    }
    // Opening the card used the first of the 22 frames. Twenty more make 21, still short of the
    // target, and the single frame after that reaches it.
    frames(20);
    if (c.healthWidth > bars::startWidth) {
        EXPECT_LT(health->width, c.healthWidth);
    }
    frames(1);
    EXPECT_FLOAT_EQ(happy->width, c.happyWidth);
    EXPECT_FLOAT_EQ(hungry->width, c.hungryWidth);
    EXPECT_FLOAT_EQ(health->width, c.healthWidth);
    // Further frames must not push a bar past its target, and the colour has to match the final
    // width.
    frames(30);
    EXPECT_FLOAT_EQ(happy->width, c.happyWidth);
    EXPECT_FLOAT_EQ(health->width, c.healthWidth);
    EXPECT_TRUE(sameColour(health->fill, c.healthColour));
}

// Health uses entry 24 as a width directly: 34, 85 and 86 sit at the edges of the colours. False
// and null both mean a full bar of 170, while a stored 0 is a real value and leaves the bar at its
// smallest and red. Happiness 7 is drawn like 6.
INSTANTIATE_TEST_SUITE_P(Values, StatsBarTest,
                         ::testing::Values(BarCase{6, 6, 170, 170, 170, 170, green},
                                           BarCase{3, 0, 34, 85, bars::startWidth, 34, red},
                                           BarCase{7, 2, 35, 170, 170.0f * 2 / 6, 35, yellow},
                                           BarCase{0, 1, 85, bars::startWidth, 170.0f / 6, 85, yellow},
                                           BarCase{1, 5, 86, 170.0f / 6, 170.0f * 5 / 6, 86, green},
                                           BarCase{2, 4, false, 170.0f * 2 / 6, 170.0f * 4 / 6, 170, green},
                                           BarCase{2, 4, nullptr, 170.0f * 2 / 6, 170.0f * 4 / 6, 170, green},
                                           BarCase{2, 4, 0, 170.0f * 2 / 6, 170.0f * 4 / 6, bars::startWidth, red}));

TEST(StatsBarRules, HealthColourByWidth)
{
    // The upper limits are inclusive: 34 is still red and 85 still yellow, and half a unit more
    // moves on to the next colour.
    EXPECT_TRUE(sameColour(engine::Paint::solid(bars::healthBarColor(34)), red));
    EXPECT_TRUE(sameColour(engine::Paint::solid(bars::healthBarColor(34.5f)), yellow));
    EXPECT_TRUE(sameColour(engine::Paint::solid(bars::healthBarColor(85)), yellow));
    EXPECT_TRUE(sameColour(engine::Paint::solid(bars::healthBarColor(85.5f)), green));
    // Targets are held between 0 and 170: 9 would come to 255 and is cut to 170, and -1 is raised
    // to 0.
    EXPECT_FLOAT_EQ(bars::scaleBarTarget(9), 170);
    EXPECT_FLOAT_EQ(bars::scaleBarTarget(-1), 0);
    EXPECT_FLOAT_EQ(bars::healthBarTarget(400), 170);
}

TEST_F(StatsFixture, TheCardShowsLevelAndRoundedStats)
{
    startHome("pyrondel", {{"level", 12}});
    openCard();
    // Recomputed when the card opens, then shown rounded.
    const auto speed = saved("speed").get<double>();
    const auto level = std::dynamic_pointer_cast<engine::Text>(harness->find("statsLevelText"));
    const auto speedText = std::dynamic_pointer_cast<engine::Text>(harness->find("statsSpeedText"));
    ASSERT_TRUE(level && speedText);
    EXPECT_EQ(level->text(), "12");
    // lround takes halves away from zero, so 12.5 is expected as 13. The level is a whole number
    // and is shown as it is.
    EXPECT_EQ(speedText->text(), std::to_string(std::lround(speed)));
    EXPECT_EQ(care().stats.statsLabels().size(), 8u);
    EXPECT_EQ(care().stats.statsLabels().front()->text(), "Level");
    EXPECT_EQ(care().stats.statsLabels().back()->text(), "HP");
}

struct NameCase {
    const char* creature;
    const char* platform;
    const char* shown;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.creature << " on " << c.platform;
}

class StatsNameTest : public StatsFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(StatsNameTest, TheNameLineIsAndroidOnlyWithItsRenamings)
{
    const auto& c = GetParam();
    testing_support::HarnessOptions options;
    // The platform is chosen in the harness options before the home screen starts, so one build
    // covers both outcomes.
    options.platform = c.platform;
    startHome(c.creature, {}, options);
    openCard();
    const auto name = std::dynamic_pointer_cast<engine::Text>(harness->find("statsNameText"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), c.shown);
}

// On Linux the text object still exists but is empty. On Android three names are shown changed,
// while a name without a renaming, such as pyrondel, is shown as saved.
INSTANTIATE_TEST_SUITE_P(Names, StatsNameTest,
                         ::testing::Values(NameCase{"kythrevan", "Linux", ""},
                                           NameCase{"kythrevan", "Android", "kythravel"},
                                           NameCase{"parvendo", "Android", "pravendo"},
                                           NameCase{"srrvokin", "Android", "sarvokin"},
                                           NameCase{"pyrondel", "Android", "pyrondel"}));

TEST_F(StatsFixture, TheGearTurnsAndOpensTheSettingsAsTheCardCloses)
{
    startHome("pyrondel");
    int opened = 0;
    // The callback holds a reference to the local counter, so it may run only while this test body
    // does.
    care().settingsMenu = [&opened] { ++opened; };
    openCard();
    waitMs(150);
    const auto gear = home().state.settingsGear;
    ASSERT_TRUE(gear);
    EXPECT_EQ(gear->name, "settingsGear");
    const float before = gear->rotation;
    waitMs(1000);
    // The gear turns by about 100 in a second; the tolerance allows for the frame on which each
    // reading falls.
    EXPECT_NEAR(gear->rotation - before, 100, 10.01);
    tap("settingsGear");
    // The settings open at the tap itself, before the card has finished sliding out, and exactly
    // once.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(flags().isStatsOpen);
    waitMs(150);
    EXPECT_FALSE(flags().isStatsShown);
    EXPECT_TRUE(gear->isRemoved());
}

TEST_F(StatsFixture, WithNoSettingsYetTheGearOnlyClosesTheCard)
{
    startHome("pyrondel");
    openCard();
    waitMs(150);
    // No settingsMenu was set, so the tap has nothing to open and must still close the card.
    tap("settingsGear");
    waitMs(150);
    EXPECT_FALSE(flags().isStatsShown);
}

TEST_F(StatsFixture, ACreatureThatFallsSickWhileTheCardIsOpenRefusesTheStatsButton)
{
    startHome("pyrondel", {{"poop", 2}});
    // Stops between the tick and its dropping, so the card opens while the dropping is still
    // pending.
    waitMs(67500 + 50);
    openCard();
    // An open card holds back neither the pending dropping nor its effect: with 2 already saved,
    // the new one makes the creature sick behind the card.
    waitMs(2100);
    ASSERT_TRUE(flags().isSick) << "the pending dropping still came";
    tap("statsButtonTouch");
    EXPECT_TRUE(flags().isStatsOpen) << "refused: the card stays";
    EXPECT_EQ(home().petSprite->sequence(), "refuse");
    // The gear does not go through the refusal, so a sick creature's card can still be closed this
    // way.
    tap("settingsGear");
    waitMs(150);
    EXPECT_FALSE(flags().isStatsShown);
}

} // namespace
} // namespace care_test
