#pragma once

#include "game/sheets/SheetInfo.hpp"

#include <vector>

namespace game {

// The 41 sheet modules (40 creatures and the unread `sprite` module), in the order of the
// module table. Defined in SheetModulesData.cpp.
std::vector<sheetInfo> loadSheetModules();

} // namespace game
