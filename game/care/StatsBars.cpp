/*
 * Pure functions that turn saved values into bar widths and colours.
 */
#include "game/care/StatsBars.hpp"

#include <algorithm>

namespace game::stats_bars {

float scaleBarTarget(double value)
{
    // One point is 170 / 6, about 28.3 units: 3 gives 85, and 7 is cut to 6 and gives 170.
    return static_cast<float>(std::clamp(value, 0.0, 6.0) * fullWidth / 6.0);
}

float healthBarTarget(double health)
{
    return static_cast<float>(std::clamp(health, 0.0, static_cast<double>(fullWidth)));
}

engine::Color healthBarColor(float width)
{
    if (width > 85.0f) {
        return {0.0f, 1.0f, 0.0f};
    }
    if (width > 34.0f) {
        return {1.0f, 1.0f, 0.0f};
    }
    return {1.0f, 0.0f, 0.0f};
}

} // namespace game::stats_bars
