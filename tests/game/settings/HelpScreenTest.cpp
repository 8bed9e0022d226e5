/*
 * Checks the help page opened from the settings: its wording on each platform, the voice-over and
 * its switch, and the way back to the home screen. openHelp takes each test there through real
 * taps, and the sound is judged from the play, pause, resume and stop records that the audio layer
 * keeps. The menu flag and the care timer show whether the game is held while the page is open and
 * released after Back.
 */
#include "engine/display/Text.hpp"
#include "engine/ui/Switch.hpp"
#include "game/content/HelpText.hpp"
#include "tests/game/settings/SettingsFixture.hpp"

#include <algorithm>

namespace settings_test {
namespace {

constexpr const char* kVoiceOver = "sounds/howtokorvex.mp3";

class HelpFixture : public SettingsFixture {
  protected:
    void openHelp(testing_support::HarnessOptions options = {})
    {
        // The button sound is saved as off for all these tests, so a recorded play shows that the
        // voice-over does not depend on that setting.
        startHome("pyrondel", {{"sound", false}}, options);
        openSettings();
        tapInPanel("instructionsRow");
    }
    [[nodiscard]] int voiceOver(const std::string& action) const
    {
        // Matching both name and action keeps other sounds out of the count.
        const auto& records = harness->audio().records();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const engine::PlayRecord& r) {
            return r.name == kVoiceOver && r.action == action;
        }));
    }
    std::shared_ptr<engine::Switch> voiceSwitch()
    {
        // The switch hangs on the view's physicsBody and not on the view itself. The result is
        // null if the view is missing or carries something else.
        const auto view = find("helpSoundSwitch");
        return view ? std::dynamic_pointer_cast<engine::Switch>(view->physicsBody) : nullptr;
    }
};

TEST_F(HelpFixture, TheVoiceOverPlaysEvenWithTheButtonSoundOff)
{
    openHelp();
    EXPECT_FALSE(shown("settingsPanel"));
    EXPECT_TRUE(shown("helpTextView"));
    EXPECT_EQ(voiceOver("play"), 1);
    EXPECT_TRUE(flags().isMenuOpen);
    const auto text = std::dynamic_pointer_cast<engine::Text>(find("helpText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), game::content::helpText(false));
    ASSERT_TRUE(voiceSwitch());
    EXPECT_TRUE(voiceSwitch()->isOn());
}

TEST_F(HelpFixture, AndroidShowsItsOwnWording)
{
    testing_support::HarnessOptions android;
    android.platform = "Android";
    openHelp(android);
    const auto text = std::dynamic_pointer_cast<engine::Text>(find("helpText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), game::content::helpText(true));
    EXPECT_NE(text->text(), game::content::helpText(false));
}

TEST_F(HelpFixture, TheSwitchPausesAndResumesAndBackStopsIt)
{
    openHelp();
    tap("helpSoundSwitch");
    EXPECT_EQ(voiceOver("pause"), 1);
    EXPECT_FALSE(voiceSwitch()->isOn());
    tap("helpSoundSwitch");
    EXPECT_EQ(voiceOver("resume"), 1);
    // Back ignores touches during its first quarter second, so the test waits past that before
    // tapping it.
    waitMs(300);
    tap("helpBackButton");
    EXPECT_EQ(voiceOver("stop"), 1);
    EXPECT_FALSE(shown("helpTextView"));
    EXPECT_FALSE(shown("helpBackButton"));
    EXPECT_FALSE(shown("helpSoundStrip"));
    EXPECT_FALSE(flags().isMenuOpen);
}

TEST_F(HelpFixture, BackTakesTouchesOnlyAfterAQuarterSecond)
{
    openHelp();
    // The same tap is made twice with only the wait between them, so the delay alone explains why
    // the first has no effect.
    tap("helpBackButton");
    EXPECT_TRUE(shown("helpTextView"));
    waitMs(250);
    tap("helpBackButton");
    EXPECT_FALSE(shown("helpTextView"));
}

TEST_F(HelpFixture, TheCareTimerRunsAgainAfterBack)
{
    openHelp();
    // Starts fullness at a known 3 so that the drop after the page closes can be measured.
    save("hunger", 3);
    waitMs(300);
    EXPECT_TRUE(flags().isMenuOpen);
    tap("helpBackButton");
    EXPECT_FALSE(flags().isMenuOpen);
    ASSERT_TRUE(game().care.hasCareTimer());
    EXPECT_FALSE(game().care.timer.isPaused());
    // The next tick lowers fullness again.
    waitMs(game().care.getCareInterval() + 100.0);
    // The wait is one full care interval plus 100 ms, enough for a tick of a running timer; a
    // timer still paused would leave the value at 3.
    EXPECT_LT(saved("hunger").get<double>(), 3.0);
}

TEST_F(HelpFixture, TheSwitchDoesNothingOnceTheVoiceOverHasEnded)
{
    openHelp();
    // Without a generated file the null audio takes a stream to last one second.
    waitMs(harness->audio().lengthOf(harness->audio().loadStream(kVoiceOver)) + 100.0);
    tap("helpSoundSwitch");
    // The stream has already finished, so neither the switch nor Back sends anything to it, yet
    // Back still closes the page.
    EXPECT_EQ(voiceOver("pause"), 0);
    waitMs(300);
    tap("helpBackButton");
    EXPECT_EQ(voiceOver("stop"), 0);
    EXPECT_FALSE(shown("helpTextView"));
}

} // namespace
} // namespace settings_test
