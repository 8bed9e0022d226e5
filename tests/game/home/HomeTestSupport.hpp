#pragma once

#include "tests/game/harness/GameHarness.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace home_test {

using SaveKeys = std::map<std::string, nlohmann::json>;

// A booted game stopped at the game start, with the other subsystems' build statements
// taken out so that only the home screen's own statements run.
std::unique_ptr<testing_support::GameHarness> bootedGame(testing_support::HarnessOptions options = {});

// Writes the keys into the pet save record, then runs the real game start.
std::unique_ptr<testing_support::GameHarness> homeWith(const SaveKeys& keys,
                                                       testing_support::HarnessOptions options = {});

// Every object of that name anywhere on the stage, visible or not.
int countNamed(const engine::Group& group, const std::string& name);
int countOnStage(testing_support::GameHarness& h, const std::string& name);

// Steps frames until pred holds (true) or maxMs of game time have passed (false).
bool waitUntil(testing_support::GameHarness& h, const std::function<bool()>& pred, double maxMs);

// The centre of an object in content coordinates.
engine::Point centreOf(const engine::DisplayPtr& object);

} // namespace home_test
