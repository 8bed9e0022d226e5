#pragma once

#include "game/Game.hpp"
#include "tests/game/harness/GameHarness.hpp"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace settings_test {

// A home screen of one creature on fresh save files, with the settings reachable through
// the stats card's gear.
class SettingsFixture : public ::testing::Test {
  protected:
    void startHome(const std::string& creature, const std::map<std::string, nlohmann::json>& values = {},
                   testing_support::HarnessOptions options = {});
    // Stats button, then the gear, as the player does it; the card's close is over on return.
    void openSettings();
    // Scrolls the list (or strip) that holds the named object until it is in view, then taps it.
    void tapInPanel(const std::string& name);
    // Answers the topmost alert with the button of that label.
    void answer(const std::string& label) { ASSERT_TRUE(harness->tapNamed(label)); }

    game::Game& game() { return *harness->game; }
    game::HomeScreen& home() { return harness->game->home; }
    game::SettingsScreens& settings() { return harness->game->settingsScreens; }
    game::ActivityFlags& flags() { return harness->game->home.state.flags; }
    [[nodiscard]] nlohmann::json saved(const std::string& key) const
    {
        return harness->game->saveRecord.getSaveArray(key);
    }
    void save(const std::string& key, nlohmann::json value) { game().saveRecord.setSaveArray(key, std::move(value)); }
    [[nodiscard]] engine::DisplayPtr find(const std::string& name) const { return harness->find(name); }
    [[nodiscard]] bool shown(const std::string& name) const;
    [[nodiscard]] int beeps() const;

    void waitMs(double ms) { harness->waitMs(ms); }
    void tap(const std::string& name) { ASSERT_TRUE(harness->tapNamed(name)); }

    std::unique_ptr<testing_support::TempDir> documents = std::make_unique<testing_support::TempDir>();
    std::unique_ptr<testing_support::GameHarness> harness;
};

} // namespace settings_test
