#pragma once

#include "engine/core/Scope.hpp"
#include "engine/display/Image.hpp"

#include <functional>
#include <memory>

namespace game {

class Game;

// `settingsFlash`: the light that covers the screen while a settings choice takes effect.
// It fades in over 1000 ms (its scale easing from 6.1 to 6), runs the peak steps at full
// light and comes to the front, fades out over 1000 ms, is removed and runs the end steps.
// The change thus shows 1000 ms after the touch and the home screen is free 2000 ms after
// it. The light takes no touches.
class SettingsFlash final {
  public:
    static constexpr double halfTimeMs = 1000.0;
    static constexpr float lightSize = 329.0f;
    static constexpr float startScale = 6.1f;
    static constexpr float peakScale = 6.0f;

    explicit SettingsFlash(Game& game) : m_game(game) {}

    // Nothing of the light runs once `alive` has ended.
    void run(std::function<void()> peak, std::function<void()> end, engine::ScopeToken alive);

    [[nodiscard]] bool isRunning() const { return m_light && !m_light->isRemoved(); }

  private:
    Game& m_game;
    std::shared_ptr<engine::Image> m_light;
};

} // namespace game
