#pragma once

#include "engine/display/DisplayObject.hpp"

#include <array>

namespace game {

class Care;
class Game;

// The creature's refusal: it plays "refuse" while the button it needs shakes (the medical
// button when hurt or sick, else the food button), and stands again when the animation ends.
// It sets no activity flag of its own, so other buttons stay usable meanwhile.
class Refusal final {
  public:
    Refusal(Game& game, Care& care) : m_game(game), m_care(care) {}

    void refuseAction();

    // The shake: each move takes the button to its home x plus the offset in the time given,
    // starting when the one before ends (600 ms in all).
    struct ShakeMove {
        float offset;
        double ms;
    };
    static constexpr std::array<ShakeMove, 6> shakeMoves = {
        {{-15, 75}, {15, 150}, {0, 75}, {-15, 75}, {15, 150}, {0, 75}}};

  private:
    void shake(const engine::DisplayPtr& button, float homeX, size_t move);
    Game& m_game;
    Care& m_care;
};

} // namespace game
