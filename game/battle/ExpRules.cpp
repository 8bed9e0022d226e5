/*
 * Maps stages and award labels to numbers and counts a gain out in bar units. ExpBar scales
 * experience once, in its constructor; after that step alone moves the state, and its result tells
 * the caller whether to redraw, save a level or stop.
 */
#include "game/battle/ExpRules.hpp"

#include "game/battle/StageOf.hpp"

#include <array>

namespace game {

namespace {

struct GainRow {
    std::string_view label;
    int low;
    int high;
};

// The brawl pays its four best bands beyond the top stage's range, each a thousand higher.
constexpr std::array<GainRow, 10> kGainRows = {{
    {"plimsa", 300, 500},
    {"geFolwen", 900, 1200},
    {"vodrik", 900, 1200},
    {"harnaval", 1200, 1400},
    {"oskarene", 1500, 2300},
    {"zuvai", 2500, 3500},
    {"zuvai1", 3500, 4500},
    {"zuvai2", 4500, 5500},
    {"zuvai3", 5500, 6500},
    {"zuvai4", 6500, 7500},
}};

constexpr std::array<double, 6> kNeedByStage = {1000, 2000, 3000, 4000, 5000, 6000};

} // namespace

double expNeedByStage(std::optional<std::string_view> stageKey)
{
    if (!stageKey) {
        return 1000;
    }
    const auto index = stageIndexOf(*stageKey);
    // The table is indexed unchecked, so an index from stageIndexOf must lie in 0 to 5.
    return index ? kNeedByStage[static_cast<std::size_t>(*index)] : 1000;
}

std::optional<std::pair<int, int>> expGainByStage(std::string_view label)
{
    for (const auto& row : kGainRows) {
        if (row.label == label) {
            return std::pair{row.low, row.high};
        }
    }
    return std::nullopt;
}

// With 800 old, 500 gained and 1000 needed, the fill starts at 240 with 150 units to go. Step 60
// fills the bar, and the 90 units left carry 300 experience over. m_need is initialised first
// because both divisions use it.
ExpBar::ExpBar(double oldExp, double gain, double need)
    : m_need(need > 0 ? need : 1000), m_fill(oldExp * barUnits / m_need), m_gainLeft(gain * barUnits / m_need)
{
}

ExpBar::Step ExpBar::step()
{
    if (m_complete) {
        return Step::Complete;
    }
    ++m_steps;
    if (m_steps >= m_gainLeft) {
        m_complete = true;
        return Step::Complete;
    }
    m_fill += 1;
    if (m_fill < barUnits) {
        return Step::Filled;
    }
    m_fill = 0;
    m_gainLeft -= m_steps;
    m_steps = 0;
    return Step::LevelUp;
}

} // namespace game
