#pragma once

#include "engine/core/ListenerId.hpp"
#include "engine/input/Events.hpp"

namespace game {

class Care;
class Game;

// The clean button: a beam sweeps across the room and takes every dropping away. The beam
// and its sweep are home-screen handles (cleanBeam, cleanTransition).
class Cleaning final {
  public:
    static constexpr float beamStartX = -70.0f;
    static constexpr float beamEndX = 710.0f;
    static constexpr double sweepMs = 600.0;
    // While the beam is within these x (both included) it takes the droppings.
    static constexpr float sweepFromX = 520.0f;
    static constexpr float sweepToX = 640.0f;

    Cleaning(Game& game, Care& care) : m_game(game), m_care(care) {}

    bool onCleanButtonTouch(const engine::TouchEvent& event);
    void cleanRoom();
    // Each build starts with no sweep.
    void reset() { m_sweepListener = 0; }

  private:
    void sweepStep();
    void endSweep();
    Game& m_game;
    Care& m_care;
    engine::ListenerId m_sweepListener = 0;
};

} // namespace game
