/*
 * Tests the notice that asks the player to click on ads: when it opens, what it says and how it
 * closes. The fixture boots the game, writes two creatures into the save record and then launches
 * the home screen, so the level of the second slot alone can call for the notice. The tests then
 * move time forward and look for the notice box by name, since it exists only while it is shown.
 */
#include "engine/display/Text.hpp"
#include "tests/game/battle/HomeFixture.hpp"

#include <fstream>
#include <sstream>

using battle_testing::HomeSetup;

namespace {

class AdvertNoticeTest : public battle_testing::HomeFixture {
  protected:
    // The level is kept in a member because HomeSetup describes only the active creature;
    // startHomeWith writes it to the second slot.
    void startWithSecondSlotAt(int level, HomeSetup setup = {})
    {
        setup.advertCheck = true;
        // The second slot holds the high level; the active one stays low.
        pendingLevel = level;
        startHomeWith(setup);
    }
    void startHomeWith(const HomeSetup& setup)
    {
        testing_support::HarnessOptions options;
        options.platform = setup.platform;
        h = std::make_unique<testing_support::GameHarness>(options);
        h->boot();
        h->frames(60);
        // The record has to be filled after boot, which creates it, and before launchGame, so that
        // the home screen starts from these values.
        auto& record = g().saveRecord;
        record.setSaveArray("glimmet", setup.creature);
        record.setSaveArray("level", setup.level);
        record.setSaveArray("hunger", setup.hunger);
        record.setSaveArray("glimmet2", "thuvrel");
        record.setSaveArray("level2", pendingLevel);
        g().home.launchGame();
        h->frames(1);
    }
    bool noticeShown() { return h->find("adNotify2") != nullptr; }
    // Matches the full text of a direct child. It is also false when no notice is open, so a
    // negative check means something only after noticeShown has held.
    bool hasText(const std::string& text)
    {
        const auto box = std::dynamic_pointer_cast<engine::Group>(h->find("adNotify2"));
        if (!box) {
            return false;
        }
        for (const auto& child : box->children()) {
            if (const auto t = std::dynamic_pointer_cast<engine::Text>(child); t && t->text() == text) {
                return true;
            }
        }
        return false;
    }
    int pendingLevel = 0;
};

TEST_F(AdvertNoticeTest, OpensOnceTheHomeScreenIsIdleAndClosesOnATouch)
{
    startWithSecondSlotAt(8);
    // The two waits bracket the opening: nothing at 1900 ms, the notice at 2100 ms.
    h->waitMs(1900);
    EXPECT_FALSE(noticeShown());
    h->waitMs(200);
    ASSERT_TRUE(noticeShown());
    EXPECT_TRUE(flags().isMenuOpen);
    EXPECT_TRUE(flags().isAdNagShown);
    EXPECT_TRUE(h->engine->transitions().isPausedAll());
    EXPECT_TRUE(hasText("Please Click On Ads!"));
    EXPECT_FALSE(hasText("Thank You!"));
    EXPECT_TRUE(hasText("25"));
    // The number falls by one a second, so ten seconds take it from 25 to 15.
    h->waitMs(10000);
    EXPECT_TRUE(hasText("15"));
    ASSERT_TRUE(h->tapNamed("adNotifyBox"));
    h->tapAt(320, 480); // a second request during the fade does nothing more
    h->waitMs(600);
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(flags().isMenuOpen);
    EXPECT_FALSE(flags().isAdNagShown);
    EXPECT_FALSE(h->engine->transitions().isPausedAll());
    // The countdown died with the box.
    h->waitMs(20000);
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(flags().isMenuOpen);
}

TEST_F(AdvertNoticeTest, TheCountdownClosesItAfterTwentyFiveSeconds)
{
    startWithSecondSlotAt(12);
    ASSERT_TRUE(runUntil([this] { return noticeShown(); }, 100));
    // Counted from the moment the notice appeared: still there at 24.9 s, gone by 25.6 s, which
    // leaves time for the fade.
    h->waitMs(24900);
    EXPECT_TRUE(noticeShown());
    h->waitMs(700);
    EXPECT_FALSE(noticeShown());
}

TEST_F(AdvertNoticeTest, NoNoticeBelowLevelEightInThisLaunch)
{
    // One below the lowest level that brings the notice up; the tests with level 8 cover the other
    // side of the limit.
    startWithSecondSlotAt(7);
    h->waitMs(10000);
    EXPECT_FALSE(noticeShown());
    // Level 9 would be high enough, so the notice staying away comes from the check being done
    // once per launch.
    g().saveRecord.setSaveArray("level2", 9);
    g().home.buildHomeScreen(); // a later build of the same launch does not check again
    h->waitMs(10000);
    EXPECT_FALSE(noticeShown());
}

TEST_F(AdvertNoticeTest, AnEggHatchesBeforeTheNoticeOpens)
{
    startWithSecondSlotAt(8, {.creature = "smerloEgg"});
    // Three times the usual delay of about two seconds, so it is the egg and not the timing that
    // holds the notice back.
    h->waitMs(6000);
    EXPECT_FALSE(noticeShown());
    ASSERT_TRUE(runUntil([this] { return !flags().isEgg; }, 900));
    EXPECT_TRUE(runUntil([this] { return noticeShown(); }, 70));
}

TEST_F(AdvertNoticeTest, SaysThankYouAfterAFightAtLevelFifteen)
{
    startWithSecondSlotAt(8);
    // Entry 18 is what a fight ending at level 15 or above sets; writing it directly avoids
    // playing a fight here.
    g().flagStore.setNewNewSaveArray(18, true);
    ASSERT_TRUE(runUntil([this] { return noticeShown(); }, 100));
    EXPECT_TRUE(hasText("Thank You!"));
}

TEST_F(AdvertNoticeTest, TheCloseCircleLogsQuitCircleOnAndroid)
{
    // Analytics events are written on Android only, so the platform has to be set for the log line
    // to exist.
    startWithSecondSlotAt(8, {.platform = "Android"});
    ASSERT_TRUE(runUntil([this] { return noticeShown(); }, 100));
    ASSERT_TRUE(h->tapNamed("adCloseCircle"));
    h->waitMs(600);
    EXPECT_FALSE(noticeShown());
    std::ifstream file(h->documents() / "analytics.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("quitCircle"), std::string::npos);
}

} // namespace
