#pragma once

#include "game/activities/ActivityMenu.hpp"

namespace game {

class Game;

// The activities reached from the battle button. Made once per run; sets its statements of
// the home-screen build when it is made.
class Activities final {
  public:
    explicit Activities(Game& game);

    ActivityMenu menu;

  private:
    Game& m_game;
};

} // namespace game
