#pragma once

#include "engine/core/ListenerId.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"

#include <functional>
#include <memory>

namespace game {

class BattleTips;
class Game;
struct Fight;

// The fight's start sequence: a black cover, READY, COUNT with five seconds of shake
// counting, the POWER it earned, and the cover drawn back for the first attack.
class ShakePhase final {
  public:
    ShakePhase(Game& game, BattleTips& tips) : m_game(game), m_tips(tips) {}
    ~ShakePhase();

    // Makes the sequence's objects (above everything made before them).
    void makeObjects(Fight& fight);
    // Runs it; `onDone` starts the first attack.
    void run(Fight& fight, std::function<void()> onDone);

    [[nodiscard]] int shakeCount() const { return m_shakes; }
    [[nodiscard]] bool isCounting() const { return m_counting; }

    static constexpr double countWindowMs = 5000.0;
    static constexpr double shakeTipDelayMs = 500.0;

  private:
    void startCounting(Fight& fight);
    void stopCounting();
    void showPower(Fight& fight);

    Game& m_game;
    BattleTips& m_tips;
    std::function<void()> m_onDone;
    std::shared_ptr<engine::Rect> m_cover;
    std::shared_ptr<engine::Image> m_ready;
    std::shared_ptr<engine::Image> m_count;
    std::shared_ptr<engine::Text> m_powerLabel;
    std::shared_ptr<engine::Text> m_powerText;
    engine::ListenerId m_accelerometer = 0;
    int m_shakes = 0;
    bool m_counting = false;
};

} // namespace game
