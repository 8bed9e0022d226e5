#pragma once

#include <functional>

namespace game {

// The statements of the home-screen build that other subsystems own. Each subsystem sets
// its own slots (once, when its object is made); the build calls them in this order, and
// an empty slot is simply skipped.
struct HomeHooks {
    // After the stats are recomputed: refill the slot's health, start an egg's hatch.
    std::function<void()> startEggHatch;
    // Once per launch, after the hatch start: the advert-notice check.
    std::function<void()> returnHighestLevel;
    // After isEXP / isInBattle are declared: remember where the home objects stand.
    std::function<void()> saveHomePositions;
    // Declare the activity menu's and runner's own state anew.
    std::function<void()> declareActivityState;
    // Declare the care, settings and chooser state anew.
    std::function<void()> declareCareState;
    // Care statements before the droppings are drawn: the refusal shake's stay positions,
    // the stats button's and the food button's handlers.
    std::function<void()> attachCareBeforeDroppings;
    // Care statements after the droppings are drawn: arm `careTimer`, then the clean and
    // medical buttons' handlers.
    std::function<void()> attachCareAfterDroppings;
    // The very last statement: the battle button's handler.
    std::function<void()> attachBattleHandler;

    // Teardown: forget the current opponent's key.
    std::function<void()> forgetOpponent;
};

} // namespace game
