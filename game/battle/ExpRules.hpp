#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace game {

// Experience one level costs, by the stage of the creature being awarded (not by the
// award's label); a creature without a stage counts 1000.
[[nodiscard]] double expNeedByStage(std::optional<std::string_view> stageKey);

// The inclusive range an award's gain is drawn from, by the label the caller passes: the
// six stages, and the brawl's bands over 600 points ("zuvai1" … "zuvai4"). Nothing for
// any other label, which then gains nothing.
[[nodiscard]] std::optional<std::pair<int, int>> expGainByStage(std::string_view label);

// The experience bar of one award: 300 units a level, one unit a step. It starts at the
// old experience and shows the gain unit by unit; each full bar is a level, and what is
// left of the gain then becomes the experience inside the new level.
class ExpBar final {
  public:
    static constexpr double barUnits = 300.0;

    enum class Step { Filled, LevelUp, Complete };

    ExpBar(double oldExp, double gain, double need);

    // One step of the bar.
    Step step();

    [[nodiscard]] double fill() const { return m_fill; }         // 0..300
    [[nodiscard]] double gainLeft() const { return m_gainLeft; } // in bar units
    // What a level-up leaves as the experience inside the new level.
    [[nodiscard]] double carriedExp() const { return m_need * m_gainLeft / barUnits; }
    [[nodiscard]] bool isComplete() const { return m_complete; }

  private:
    double m_need;
    double m_fill;
    double m_gainLeft;
    int m_steps = 0;
    bool m_complete = false;
};

} // namespace game
