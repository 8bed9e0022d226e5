#pragma once

#include "game/home/GrowthRules.hpp"

#include <vector>

namespace game {

// The 57 rows of the evolution table, lowest stage first.
const std::vector<EvolutionRow>& evolutionTable();

} // namespace game
