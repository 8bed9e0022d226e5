#pragma once

#include <string_view>
#include <vector>

namespace game {

// One creature of the first-run pick, left to right.
struct StarterRow {
    std::string_view creature; // what the slot gets (an egg or a young form)
    std::string_view line;     // the chosen line, kept in flag-store entry 16
    std::string_view image;    // the pick's own two-frame sheet
    float scale;
    std::string_view label; // shown on Android only
};

// The sixteen rows; row i (from 1) is element i - 1.
const std::vector<StarterRow>& starterRows();

} // namespace game
