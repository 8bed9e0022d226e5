#pragma once

#include "net/ClientSettings.hpp"

#include <string>

namespace game {

// Settings of the build that the game reads at start-up. They come from the command line,
// the environment or a settings file (see main.cpp and the README), never from literals in
// the game's code.
struct GameSettings {
    net::ClientSettings service;
    // The analytics application key. Our analytics stand-in writes events to a local file,
    // so the key is only recorded as configured or not.
    std::string analyticsKey;

    // Reads KORVEX_ANALYTICS_KEY and the multiplayer service's settings from the environment.
    static GameSettings fromEnvironment();
};

} // namespace game
