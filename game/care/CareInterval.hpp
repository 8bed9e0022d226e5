#pragma once

#include <string_view>

namespace game {

// Time between care ticks for a growth stage, in ms. The top stage ticks faster than the
// three before it. A stage the table lacks gets the first stage's pace.
[[nodiscard]] int careIntervalForStage(std::string_view stageKey);

} // namespace game
