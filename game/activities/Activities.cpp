/*
 * Points two home-screen build hooks at the menu; they capture this, so the object must not move.
 */
#include "game/activities/Activities.hpp"

#include "game/Game.hpp"

namespace game {

Activities::Activities(Game& game) : menu(game), m_game(game)
{
    auto& hooks = m_game.home.hooks;
    hooks.declareActivityState = [this] { menu.declareActivityState(); };
    hooks.attachBattleHandler = [this] { menu.attachBattleHandler(); };
}

} // namespace game
