/*
 * Checks what launchGame does with the saved creature key, which slot it works on and how the back
 * key is handled per platform. The tests fill the save record of a booted game and then call
 * launchGame themselves, so the key has to be stored first. Slot 1 uses the plain key names and
 * the other slots add their number, as in level4.
 */
#include "tests/game/home/HomeTestSupport.hpp"

#include <gtest/gtest.h>

using home_test::bootedGame;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

TEST(GameStart, EmptySlotRunsTheIntroOverTheBlueBackgroundOtherKeysBuildAtOnce)
{
    struct Case {
        nlohmann::json key;
        bool firstRun;
    };
    // Just the text "nothing" counts as an empty slot. An unknown name and even null build the
    // home at once.
    const Case cases[] = {{"nothing", true}, {"pyrondel", false}, {"notACreature", false}, {nullptr, false}};
    for (const auto& c : cases) {
        auto h = bootedGame();
        h->game->saveRecord.setSaveArray("glimmet", c.key);
        h->game->home.launchGame();
        EXPECT_EQ(h->find("bootBackground") != nullptr, c.firstRun) << c.key.dump();
        EXPECT_EQ(h->game->home.isBuilt(), !c.firstRun) << c.key.dump();
        // The two waits lie on either side of the 100 ms pause before the first bar: none has
        // started at 60 ms and one has at 120 ms.
        h->waitMs(60);
        EXPECT_EQ(h->game->home.firstRun.lightBarsStarted, 0);
        h->waitMs(60);
        EXPECT_EQ(h->game->home.firstRun.lightBarsStarted, c.firstRun ? 1 : 0) << c.key.dump();
    }
}

TEST(GameStart, EmptySlotOnAnOldSaveRunsTheFlowAndThePickFillsOnlyThatSlot)
{
    auto h = bootedGame();
    auto& record = h->game->saveRecord;
    record.setSaveArray("save", 3);
    record.setSaveArray("glimmet", "brontell");
    record.setSaveArray("level", 30);
    // Slot 3 is active and empty while slot 1 holds a grown creature, so a pick that ignored the
    // active slot would overwrite brontell and its level 30.
    record.setSaveArray("glimmet3", "nothing");
    h->game->home.launchGame();
    EXPECT_FALSE(h->game->home.isBuilt());
    h->game->home.firstRun.pickRow(6);
    EXPECT_EQ(record.getSaveArray("glimmet3"), "rubrosk");
    EXPECT_EQ(record.getSaveArray("level3"), 5);
    EXPECT_EQ(record.getSaveArray("glimmet"), "brontell");
    EXPECT_EQ(record.getSaveArray("level"), 30);
}

TEST(GameStart, BackKeyIsSwallowedOnAndroidOnly)
{
    for (const char* platform : {"Android", "Linux", "iPhone OS"}) {
        HarnessOptions options;
        options.platform = platform;
        auto h = bootedGame(options);
        h->game->saveRecord.setSaveArray("glimmet", "pyrondel");
        h->game->home.launchGame();
        h->engine->input().key("back");
        // Unhandled means the key is left to the system. The press is logged on every platform,
        // whether or not it is swallowed.
        EXPECT_EQ(h->engine->input().backKeyUnhandled(), std::string(platform) != "Android") << platform;
        EXPECT_TRUE(h->printed("Key 'back' was pressed down")) << platform;
    }
}

TEST(GameStart, SwitchingTheActiveSlotSwitchesEveryPerSlotValue)
{
    auto h = bootedGame();
    auto& record = h->game->saveRecord;
    auto& slot = h->game->home.slot;
    record.setSaveArray("level", 7);
    record.setSaveArray("level4", 12);
    record.setSaveArray("hunger4", 3);
    EXPECT_EQ(slot.level(), 7);
    // No reload follows, so the slot object has to look up the active number on each read.
    record.setSaveArray("save", 4);
    EXPECT_EQ(slot.level(), 12);
    EXPECT_EQ(slot.numberOf(game::hungerKeys), 3);
    EXPECT_EQ(slot.healthIndex(), 30);
    EXPECT_EQ(slot.health(), 170); // never written: full
    slot.setHealth(80);
    EXPECT_EQ(h->game->valueStore.getNewSaveArray(30), 80);
    // Slot 4's health goes to entry 30, so entry 24 must keep its unwritten value of false.
    EXPECT_EQ(h->game->valueStore.getNewSaveArray(24), false);
    // A damaged active-slot number reads slot 1 rather than a key that does not exist.
    record.setSaveArray("save", 9);
    EXPECT_EQ(slot.number(), 1);
    EXPECT_EQ(slot.level(), 7);
}
