#pragma once

#include "engine/display/Sprite.hpp"

#include <memory>

namespace game {

class Game;

// The creature's way back to idle, its idle walk across the floor and the droppings.
// State lives in the home state (flags and walk), so every build starts it afresh.
class IdleWalk final {
  public:
    explicit IdleWalk(Game& game) : m_game(game) {}

    // Stands the creature at its home place, clears isMenuOpen and, on a draw of 51 in
    // 100, starts a walk (never for an egg, a sick or hurt creature, brinDoval or solbrEnth).
    void returnToIdle();
    // One step of the walk: two moves of 30 over 1000 ms.
    void walkStep();
    [[nodiscard]] bool isWalkBlocked() const;

    // A dropping sprite on the stage at (x, y), scaled 0.7, playing "poop".
    std::shared_ptr<engine::Sprite> newPoopSprite(float x, float y);
    // Appends the active slot's saved droppings to poopSprites; removes none.
    void drawPoops();

  private:
    void beginStep(bool right);
    void firstHalf(bool right);
    void secondHalfLeft();
    void secondHalfRight();
    Game& m_game;
};

} // namespace game
