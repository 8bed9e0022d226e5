#pragma once

#include "engine/core/ListenerId.hpp"

namespace game {

class Game;

// The egg hatch start of every home-screen build: the active slot's health is refilled,
// and an egg counts 250 frames, plays "hatching" and comes out as its first form.
class EggHatch final {
  public:
    explicit EggHatch(Game& game) : m_game(game) {}
    ~EggHatch();

    void startEggHatch();

    static constexpr int countdownFrames = 250;
    static constexpr double rebuildDelayMs = 500.0;

  private:
    void countFrame();
    void hatch();
    void hatched();
    void stopCounting();

    Game& m_game;
    engine::ListenerId m_counter = 0;
    int m_frames = 0;
};

} // namespace game
