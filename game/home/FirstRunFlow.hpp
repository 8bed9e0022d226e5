#pragma once

#include "engine/core/Scope.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"

#include <memory>
#include <vector>

namespace engine {
class ScrollView;
}

namespace game {

class Game;

// The first launch of an empty slot: light bars fly into the distance, then the player
// picks a first creature line from a sideways row of sixteen; the pick is saved and a
// white light covers the first home-screen build.
class FirstRunFlow final {
  public:
    static constexpr int lightBarCount = 20;

    explicit FirstRunFlow(Game& game) : m_game(game) {}

    // One bar (and, 150 ms later, the next); the pick opens when the 20th bar is gone.
    void lightBarIntro();
    void showCreaturePick();
    // The arrow-and-hand hint; loops until the hint is removed.
    void animatePickHint();
    // The pick of row 1 to 16. Only the first pick of a flow counts.
    void pickRow(int row);

    std::shared_ptr<engine::Image> newLightBar();

    int lightBarsStarted = 0;
    int lightBarsDone = 0;

    [[nodiscard]] bool isPicked() const { return m_picked; }
    [[nodiscard]] const std::shared_ptr<engine::ScrollView>& pickView() const { return m_pickView; }

  private:
    void removeHint();
    void moveHand(bool toLeftEnd);
    Game& m_game;
    engine::Scope m_scope;
    std::shared_ptr<engine::Image> m_arrow;
    std::shared_ptr<engine::Image> m_hand;
    std::shared_ptr<engine::Text> m_prompt;
    std::shared_ptr<engine::ScrollView> m_pickView;
    std::shared_ptr<engine::Image> m_light;
    bool m_picked = false;
};

} // namespace game
