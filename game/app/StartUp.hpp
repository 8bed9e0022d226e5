#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"

#include <memory>

namespace game {

class Game;

// The app's entry: the start-up sequence that runs once per launch, the blue start
// background and the splash that hands over to the game start.
class StartUp final {
public:
    explicit StartUp(Game& game) : m_game(game) {}

    // Runs every step in one pass; only the connectivity probe waits.
    void run();
    // Loads the three stores in start-up's order, each rewritten as soon as it is loaded.
    void loadSaveStores();

    // The solid blue background under everything; the game start removes it.
    std::shared_ptr<engine::Rect> bootBackground;
    // Set by the first home-screen build, so the highest-level check runs once per launch.
    bool highestLevelChecked = false;

    static constexpr double splashLengthMs = 250.0 + 350.0 + 350.0 + 250.0;

private:
    void createBootBackground();
    void startSplash();
    Game& m_game;
};

} // namespace game
