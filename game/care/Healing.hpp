#pragma once

#include "engine/input/Events.hpp"

namespace game {

class Care;
class Game;

// The medical button: cures a hurt creature for one point of happiness, a sick one for all
// of it; a creature that is neither refuses the medicine.
class Healing final {
  public:
    Healing(Game& game, Care& care) : m_game(game), m_care(care) {}

    bool onMedicalButtonTouch(const engine::TouchEvent& event);
    void healPet();

  private:
    Game& m_game;
    Care& m_care;
};

} // namespace game
