#pragma once

#include "engine/anim/Timers.hpp"
#include "engine/core/Scope.hpp"

namespace game {

class Care;
class Game;

// The care timer `careTimer`: a chain of one-shot timers. Each tick makes the creature one
// step hungrier and, 2000 ms later, leaves a dropping; two droppings on the floor make it
// sick. While the creature is busy a tick is retried every 4000 ms instead.
class CareTimer final {
  public:
    static constexpr double busyRetryMs = 4000.0;
    static constexpr double droppingDelayMs = 2000.0;
    static constexpr double poopingMarkMs = 1000.0;

    CareTimer(Game& game, Care& care) : m_game(game), m_care(care) {}

    // The interval for the active creature's stage.
    [[nodiscard]] int getCareInterval() const;
    // Arms the timer for one interval, replacing any timer armed before: there is only ever one.
    void arm();
    void careTick();

    // Pause and resume keep the remaining time. A pause asked for while a tick waits for its
    // dropping is kept, and the timer that the dropping step arms starts paused.
    void pause();
    void resume();
    void cancel();
    [[nodiscard]] bool isArmed() const;
    [[nodiscard]] bool isPaused() const;
    [[nodiscard]] bool isDroppingPending() const { return m_droppingPending; }

  private:
    // The one handle, kept with the home screen's handles so its teardown cancels it.
    [[nodiscard]] engine::TimerHandle& handle() const;
    void armFor(double ms);
    void droppingStep(const engine::ScopeToken& screen);
    void leaveDropping();
    [[nodiscard]] bool isBusy() const;
    Game& m_game;
    Care& m_care;
    engine::TimerHandle m_dropping;
    bool m_droppingPending = false;
    bool m_pauseWanted = false;
};

} // namespace game
