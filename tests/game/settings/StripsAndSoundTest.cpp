/*
 * Tests the two strips reached from the settings list, backgrounds and button sets, and the sound
 * switch. A pick is saved at once but reaches the home screen only during the flash, so the pick
 * tests check straight after the tap, again after 1050 ms, and once more when the flash has ended.
 * The sound test follows the switch through two openings of the list.
 */
#include "engine/display/Image.hpp"
#include "engine/ui/Switch.hpp"
#include "tests/game/settings/SettingsFixture.hpp"

namespace settings_test {
namespace {

std::string imagePath(const engine::DisplayPtr& obj)
{
    const auto image = std::dynamic_pointer_cast<engine::Image>(obj);
    return image ? image->path : std::string();
}

class StripFixture : public SettingsFixture {
  protected:
    // Starts its own game, so a test calls it instead of startHome, and returns with the strip
    // fully open.
    void openStrip(const std::string& row)
    {
        startHome("pyrondel");
        openSettings();
        tapInPanel(row);
        // The opening rectangle grows for 300 ms after a 10 ms wait.
        waitMs(400);
    }
};

TEST_F(StripFixture, ABackgroundPickIsSavedAtOnceAndDrawnAtThePeak)
{
    openStrip("changeBackgroundRow");
    EXPECT_FALSE(shown("fileSaveRow1"));
    EXPECT_TRUE(shown("backgroundChoice1"));
    // The last background lies 3600 units right of the first.
    EXPECT_FLOAT_EQ(find("backgroundChoice10")->x - find("backgroundChoice1")->x, 3600.0f);
    tapInPanel("backgroundChoice10");
    EXPECT_EQ(saved("bgColor"), "colorBackgrounds/blackandblue.png");
    EXPECT_NE(imagePath(home().state.background), "colorBackgrounds/blackandblue.png");
    waitMs(1050);
    EXPECT_EQ(imagePath(home().state.background), "colorBackgrounds/blackandblue.png");
    // Swapping the picture must put the new one at the stage's first place again.
    EXPECT_EQ(harness->engine->display().stage().child(0), home().state.background);
    EXPECT_FALSE(shown("settingsPanel"));
    EXPECT_FALSE(shown("settingsBackButton"));
    waitMs(1000);
    EXPECT_FALSE(flags().isMenuOpen);
    EXPECT_FALSE(shown("settingsFlash"));
}

TEST_F(StripFixture, AButtonSetPickIsSavedAndLaidOverTheButtons)
{
    openStrip("changeButtonsRow");
    tapInPanel("buttonChoice3");
    // Choices are named from 1 but saved from 0, so the third is stored as 2.
    EXPECT_EQ(saved("buttonColor"), 2);
    waitMs(1050);
    EXPECT_EQ(imagePath(home().recolouredStatsButton), "colorButtons/greenStatsButton.png");
    EXPECT_EQ(imagePath(home().recolouredBattleButton), "colorButtons/greenBattleButton.png");
    waitMs(1000);
    EXPECT_FALSE(flags().isMenuOpen);
    // The buttons beneath keep their handlers.
    tap("statsButtonTouch");
    EXPECT_TRUE(flags().isStatsOpen);
}

TEST_F(StripFixture, BackFromAStripBuildsANewList)
{
    openStrip("changeButtonsRow");
    tap("settingsBackButton");
    EXPECT_TRUE(shown("settingsPanel"));
    EXPECT_TRUE(shown("fileSaveRow1"));
    EXPECT_FALSE(shown("buttonChoice1"));
    EXPECT_TRUE(flags().isMenuOpen);
    // The first Back returns from the strip to the list; only the second one closes the settings.
    tap("settingsBackButton");
    EXPECT_FALSE(shown("settingsPanel"));
}

TEST_F(SettingsFixture, BackDuringAStripsOpeningLeavesNoOpeningBehind)
{
    startHome("pyrondel");
    openSettings();
    tapInPanel("changeBackgroundRow");
    // 100 ms falls inside the opening, which runs for about 310 ms; the 500 ms after Back would
    // let a surviving animation finish and show itself.
    waitMs(100);
    tap("settingsBackButton");
    waitMs(500);
    EXPECT_TRUE(shown("fileSaveRow1"));
    EXPECT_FALSE(shown("openingPanel"));
    EXPECT_FALSE(shown("backgroundChoice1"));
}

TEST_F(SettingsFixture, TheSoundSwitchIsTheButtonSound)
{
    startHome("pyrondel");
    openSettings();
    ASSERT_TRUE(find("soundSwitch"));
    auto sw = std::dynamic_pointer_cast<engine::Switch>(find("soundSwitch")->physicsBody);
    ASSERT_TRUE(sw);
    EXPECT_TRUE(sw->isOn());

    int before = beeps();
    tapInPanel("soundSwitch");
    // The press that turns the sound off beeps once, and the later one that turns it on is silent:
    // the state before the press decides.
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(saved("sound"), false);
    EXPECT_FALSE(game().sound.soundOn);

    // Sound off: the Back beeps nothing, nor do the home buttons.
    before = beeps();
    tap("settingsBackButton");
    tap("cleanButtonTouch");
    waitMs(700);
    tap("statsButtonTouch");
    waitMs(150);
    tap("settingsGear");
    waitMs(150);
    EXPECT_EQ(beeps(), before);

    // This opening shows the saved state; pressing it turns the sound on silently.
    ASSERT_TRUE(find("soundSwitch"));
    // Looked up again, since Back closed the list that held the first switch.
    sw = std::dynamic_pointer_cast<engine::Switch>(find("soundSwitch")->physicsBody);
    ASSERT_TRUE(sw);
    EXPECT_FALSE(sw->isOn());
    before = beeps();
    tapInPanel("soundSwitch");
    EXPECT_EQ(beeps(), before);
    EXPECT_EQ(saved("sound"), true);
    EXPECT_TRUE(game().sound.soundOn);
}

} // namespace
} // namespace settings_test
