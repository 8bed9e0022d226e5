#pragma once

#include "game/sheets/SpriteOptions.hpp"
#include "game/sheets/SpriteSequence.hpp"

#include <string>
#include <vector>

namespace game {

// The sixteen sprites of the first-run pick. Entry i (from 0) belongs to pick position i + 1.
// Each pick sheet is two frames stacked in one column.
std::vector<spriteOptions> startChoiceSheetOptions();
// The creature whose pick image goes with each entry of startChoiceSheetOptions().
std::vector<std::string> startChoiceCreatures();
// The one sequence every pick sprite plays: "standing", frames 1 and 2, for ever.
std::vector<spriteSequence> startChoiceSequence();

} // namespace game
