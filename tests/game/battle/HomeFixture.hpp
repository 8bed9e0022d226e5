#pragma once

// A headless game standing on its home screen with a chosen creature, for the growth,
// battle and activity tests. Everything runs on the engine's virtual clock.

#include "game/Game.hpp"
#include "game/battle/Fight.hpp"
#include "game/home/SlotKeys.hpp"
#include "tests/game/harness/GameHarness.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace battle_testing {

struct HomeSetup {
    std::string creature = "pyrondel";
    int level = 5;
    int hunger = 4;
    int happiness = 4;
    double exp = 0;
    std::string platform = "Linux";
    // Mark both battle tips as shown, so that fights run without alerts.
    bool tipsShown = true;
    // Let the first build run the once-per-launch advert check.
    bool advertCheck = false;
};

class HomeFixture : public ::testing::Test {
  protected:
    void startHome(const HomeSetup& setup = {})
    {
        testing_support::HarnessOptions options;
        options.platform = setup.platform;
        h = std::make_unique<testing_support::GameHarness>(options);
        h->boot();
        h->frames(60); // past the splash (the harness stops it at the game start)
        auto& record = g().saveRecord;
        record.setSaveArray("save", 1);
        record.setSaveArray(game::creatureKeys[1], setup.creature);
        record.setSaveArray(game::levelKeys[1], setup.level);
        record.setSaveArray(game::hungerKeys[1], setup.hunger);
        record.setSaveArray(game::happinessKeys[1], setup.happiness);
        record.setSaveArray(game::expKeys[1], setup.exp);
        if (setup.tipsShown) {
            g().valueStore.setNewSaveArray(1, true);
            g().valueStore.setNewSaveArray(2, true);
        }
        g().startUp.highestLevelChecked = !setup.advertCheck;
        g().home.launchGame();
        h->frames(1);
    }

    game::Game& g() { return *h->game; }
    game::ActivityFlags& flags() { return g().home.state.flags; }
    nlohmann::json saved(const game::SlotKeyTable& table) { return g().saveRecord.getSaveArray(table[1]); }

    // Steps frames until the condition holds; false when it did not within the limit.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 3000)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            h->frames(1);
        }
        return condition();
    }

    void pressBattleButton() { ASSERT_TRUE(h->tapNamed("battleButtonTouch")); }

    // From home: battle button, "BATTLE", and on until the fight's record has its opponent.
    void startFight()
    {
        pressBattleButton();
        ASSERT_TRUE(runUntil(
            [this] {
                return h->find("battleEntry") && g().activities.menu.panel() && g().activities.menu.panel()->x == 0.0f;
            },
            100));
        h->frames(1);
        ASSERT_TRUE(h->tapNamed("battleEntry"));
        ASSERT_TRUE(runUntil([this] { return fight() && fight()->foeSprite; }, 200));
    }

    game::Fight* fight() { return g().battle.offline.fight(); }

    std::unique_ptr<testing_support::GameHarness> h;
};

} // namespace battle_testing
