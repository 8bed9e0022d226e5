#pragma once

#include "engine/core/Scope.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "game/battle/ExpRules.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace game {

class Game;

// The experience award `addExpForStage`: draws a gain by the caller's label, saves it at
// once and shows it on the experience panel one bar unit a frame, saving each level gained
// with what is left of the gain. `isEXP` is true from the call until the panel has gone;
// every caller waits for it to fall before it goes on.
class ExperienceAward final {
  public:
    explicit ExperienceAward(Game& game) : m_game(game) {}

    // Returns at once; the panel runs by itself.
    void addExpForStage(std::string_view label);
    [[nodiscard]] bool isRunning() const { return m_bar.has_value(); }

    static constexpr double slideInMs = 400.0;
    static constexpr double holdMs = 1000.0;
    static constexpr double slideOutMs = 500.0;

  private:
    void buildPanel(int level);
    void redrawFill();
    void nextStep();
    void finish();

    Game& m_game;
    engine::Scope m_scope;
    std::optional<ExpBar> m_bar;
    engine::GroupPtr m_panel;
    std::shared_ptr<engine::Line> m_fill;
    std::shared_ptr<engine::Text> m_levelText;
    std::shared_ptr<engine::Image> m_frame;
};

} // namespace game
