#pragma once

#include "engine/anim/Timers.hpp"
#include "engine/core/ListenerId.hpp"
#include "engine/core/Scope.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"

#include <memory>

namespace game {

class Game;

// The once-per-launch notice that asks the player to click on the adverts: checked at the
// first home-screen build, shown once the home screen is idle when some file save has
// reached level 8, closed by a touch or after a 25-second countdown.
class AdvertNotice final {
  public:
    explicit AdvertNotice(Game& game) : m_game(game) {}
    ~AdvertNotice();

    // The check: the highest saved level of the four file saves decides; the wait polls the
    // activity flags every 2 s and belongs to the home screen on which it started.
    void returnHighestLevel();
    void adNotify2();
    // Closes the notice; only the first request does anything.
    void remove();

    [[nodiscard]] int highestSavedLevel() const;
    [[nodiscard]] bool isShown() const { return m_box != nullptr; }

    static constexpr int minimumLevel = 8;
    static constexpr double pollMs = 2000.0;
    static constexpr int countdownSeconds = 25;
    static constexpr double fadeMs = 500.0;

  private:
    void poll();
    void fadeFrame();
    void closed();

    Game& m_game;
    engine::Scope m_scope;
    engine::TimerHandle m_poll;
    engine::GroupPtr m_box;
    std::shared_ptr<engine::Circle> m_closeTarget;
    std::shared_ptr<engine::Text> m_countdown;
    engine::ListenerId m_raise = 0;
    double m_fadeStartMs = 0.0;
    int m_secondsLeft = 0;
    bool m_closing = false;
};

} // namespace game
