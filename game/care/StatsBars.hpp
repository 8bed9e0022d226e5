#pragma once

#include "engine/display/Color.hpp"

namespace game::stats_bars {

inline constexpr float fullWidth = 170.0f; // a full bar, and full health
inline constexpr float startWidth = 10.0f; // what a bar shows before it grows
inline constexpr int growFrames = 22;      // frames a bar takes to reach its width

// Width of the happiness or fullness bar for a value on the 0..6 scale (clamped).
[[nodiscard]] float scaleBarTarget(double value);
// Width of the health bar: the health itself, within 0..170.
[[nodiscard]] float healthBarTarget(double health);
// Red up to 34, yellow above 34 up to 85, green above 85.
[[nodiscard]] engine::Color healthBarColor(float width);

} // namespace game::stats_bars
