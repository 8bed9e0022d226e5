/*
 * Looks up the time between care ticks by exact stage key; "vodrik" gives 67500 ms.
 */
#include "game/care/CareInterval.hpp"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<std::string_view, int>, 6> intervals = {{
    {"plimsa", 45000},
    {"geFolwen", 58500},
    {"vodrik", 67500},
    {"harnaval", 76500},
    {"oskarene", 85500},
    {"zuvai", 60000},
}};
} // namespace

int careIntervalForStage(std::string_view stageKey)
{
    for (const auto& [stage, ms] : intervals) {
        if (stage == stageKey) {
            return ms;
        }
    }
    // The fallback is whichever row stands first, now 45000 ms, so the row order matters here.
    return intervals.front().second;
}

} // namespace game
