#pragma once

#include "engine/core/Engine.hpp"
#include "game/GameSettings.hpp"
#include "game/app/Analytics.hpp"
#include "game/app/ButtonSound.hpp"
#include "game/app/Multiplayer.hpp"
#include "game/activities/Activities.hpp"
#include "game/app/StartUp.hpp"
#include "game/battle/Battle.hpp"
#include "game/care/Care.hpp"
#include "game/care/SettingsScreens.hpp"
#include "game/home/HomeScreen.hpp"
#include "game/sheets/SheetRegistry.hpp"
#include "game/store/FlagStore.hpp"
#include "game/store/PetSaveRecord.hpp"
#include "game/store/ValueStore.hpp"
#include "game/text/Strings.hpp"

#include <functional>
#include <random>

namespace game {

// The one context of a running game: the engine it draws with and one object per piece of
// game-wide state. Each subsystem keeps its own state in its own object; screens get the
// Game& they work for. Tests build a fresh Game on a temporary documents folder.
class Game final {
public:
    Game(engine::Engine& engine, GameSettings settings);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs the start-up sequence once; the splash then hands over to the game start.
    void boot();

    engine::Engine& engine;
    GameSettings settings;

    // The three save stores.
    FlagStore flagStore;
    ValueStore valueStore;
    PetSaveRecord saveRecord;
    Strings strings;
    SheetRegistry sheets;

    Analytics analytics;
    ButtonSound sound;
    Multiplayer multiplayer;
    StartUp startUp;

    // The game's random generator (math.random), seeded from the clock at start-up.
    std::mt19937 random;

    // The game start and the home screen (its state, handles and hooks).
    HomeScreen home;
    // Pet care: care timer, feeding, cleaning, healing, refusal, stats card (made after
    // the home screen, whose build hooks it fills).
    Care care;
    // Growth, evolution and battles; then the activity menu behind the battle button (both
    // made after the home screen, whose build hooks they fill).
    Battle battle;
    Activities activities;
    // The settings behind the stats card's gear, the new-creature chooser and the help
    // screen (made after the care code, whose gear call point it takes).
    SettingsScreens settingsScreens;

    // The game start; the start-up splash calls it once. Replaced by tests that stop there.
    std::function<void()> launchGame;

    // Shorthands used everywhere.
    [[nodiscard]] const std::string& platformName() const { return m_platformName; }
    [[nodiscard]] bool isAndroid() const { return m_platformName == "Android"; }
    void print(std::string_view line) { engine.console().print(line); }

private:
    std::string m_platformName;
};

} // namespace game
