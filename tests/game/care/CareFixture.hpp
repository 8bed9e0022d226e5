#pragma once

#include "game/Game.hpp"
#include "tests/game/harness/GameHarness.hpp"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace care_test {

// A home screen of one creature on fresh save files, ready for care.
class CareFixture : public ::testing::Test {
  protected:
    // Opens the three stores, writes the active slot's values and builds the home screen.
    void startHome(const std::string& creature, const std::map<std::string, nlohmann::json>& values = {},
                   testing_support::HarnessOptions options = {});
    // A second launch on the same files: a new game, stores reloaded, the home screen built.
    void restart();

    game::Game& game() { return *harness->game; }
    game::HomeScreen& home() { return harness->game->home; }
    game::Care& care() { return harness->game->care; }
    game::ActivityFlags& flags() { return harness->game->home.state.flags; }
    [[nodiscard]] nlohmann::json saved(const std::string& key) const
    {
        return harness->game->saveRecord.getSaveArray(key);
    }
    [[nodiscard]] int savedInt(const std::string& key) const;
    void save(const std::string& key, nlohmann::json value) { game().saveRecord.setSaveArray(key, std::move(value)); }

    void waitMs(double ms) { harness->waitMs(ms); }
    void frames(int n) { harness->frames(n); }
    // A full touch on a named object, answered at once.
    void tap(const std::string& name) { harness->tapNamed(name); }
    // Dismisses the once-only settings tip, if it is up.
    void answerAlerts();

    std::unique_ptr<testing_support::TempDir> documents = std::make_unique<testing_support::TempDir>();
    std::unique_ptr<testing_support::GameHarness> harness;
    testing_support::HarnessOptions harnessOptions;

  private:
    void openAndBuild();
};

} // namespace care_test
