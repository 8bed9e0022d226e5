#pragma once

#include <array>
#include <string_view>

namespace game {

// Where each stage's creatures stand in creaturesByGrowth (indices from 1, both ends
// included). Opponent draws pick indices from ranges over this order.
struct GrowthStage {
    std::string_view stageKey;
    int firstIndex;
    int lastIndex;
};

inline constexpr std::array<GrowthStage, 6> kGrowthStages = {{
    {"plimsa", 1, 6},
    {"geFolwen", 7, 12},
    {"vodrik", 13, 27},
    {"harnaval", 28, 46},
    {"oskarene", 47, 56},
    {"zuvai", 57, 63},
}};

} // namespace game
