#pragma once

#include "engine/anim/Transitions.hpp"
#include "engine/display/Display.hpp"
#include "game/home/ActivityFlags.hpp"
#include "game/home/IdleWalkState.hpp"
#include "game/home/LayoutTables.hpp"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// The food menu's objects (filled by the care code).
struct FoodState {
    engine::DisplayPtr apple;
    engine::DisplayPtr pizza;
    engine::TransitionHandle tran1;
    engine::TransitionHandle tran2;
    engine::DisplayPtr foodToEat;
};

// Everything a home-screen build declares anew. Each build starts from `HomeState{}`, so a
// visit to the world leaves no flag, handle or table of the last home screen behind.
struct HomeState {
    ActivityFlags flags;
    IdleWalkState walk;

    // Settings as this build found them.
    nlohmann::json savedBgColor; // "bgColor" before the default was written
    std::map<std::string, int, std::less<>> buttonColorIndex = {{"darkBlue", 1}, {"green", 2},  {"purple", 3},
                                                                {"red", 4},      {"yellow", 5}, {"blue", 6}};
    int activeButtonColor = 6;

    engine::DisplayPtr background;

    // Stats card (filled and emptied by the care code).
    engine::DisplayPtr statsCardFrame;
    std::shared_ptr<engine::Text> statsNameText;
    std::shared_ptr<engine::Text> statsLevelText;
    std::shared_ptr<engine::Text> statsSpeedText;
    std::shared_ptr<engine::Text> statsPowerText;
    std::shared_ptr<engine::Text> statsDefenceText;
    std::shared_ptr<engine::Text> statsHpText;
    engine::GroupPtr statsCard;
    engine::TransitionHandle statsSlideIn;
    engine::TransitionHandle statsSlideOut;
    engine::DisplayPtr settingsGear;
    double statsSlideTime = 100.0;

    // Food menu and cleaning (filled by the care code).
    engine::DisplayPtr foodMenu;
    engine::GroupPtr foodGroup;
    FoodState foodState;
    engine::DisplayPtr cleanBeam;
    engine::TransitionHandle cleanTransition;

    // Droppings on the floor; entry 0 is the first dropping.
    std::vector<std::shared_ptr<engine::Sprite>> poopSprites;

    // Per-creature layout (creatureScale, homeY, battleX, stats-card tables).
    LayoutTables layout;

    // The opponent side's distance from the top edge in the turned battle layout: the
    // actual content height less 1060, taken when the build runs.
    float battleHudOffset = 0.0f;
};

} // namespace game
