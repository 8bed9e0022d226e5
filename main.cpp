// The desktop entry: everything but the game's start lives in engine::launch (command
// line, environment, window or headless driver, frame loop).
#include "engine/platform/Launcher.hpp"
#include "game/Game.hpp"

#include <memory>

int main(int argc, char** argv)
{
    return engine::launch(argc, argv, [](engine::Engine& engine) -> std::shared_ptr<void> {
        auto korvex = std::make_shared<game::Game>(engine, game::GameSettings::fromEnvironment());
        korvex->boot();
        return korvex;
    });
}
