/*
 * Gathers the service settings and the analytics key from the environment; problems go to stderr
 * without stopping, and an unset key leaves analyticsKey empty.
 */
#include "game/GameSettings.hpp"

#include <cstdlib>
#include <iostream>

namespace game {

GameSettings GameSettings::fromEnvironment()
{
    GameSettings s;
    std::vector<std::string> problems;
    s.service = net::loadClientSettings(net::processEnvironment(), problems);
    for (const auto& p : problems) {
        std::cerr << "korvex: " << p << '\n';
    }
    if (const char* key = std::getenv("KORVEX_ANALYTICS_KEY")) {
        s.analyticsKey = key;
    }
    return s;
}

} // namespace game
