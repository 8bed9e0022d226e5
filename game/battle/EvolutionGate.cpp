/*
 * Decides whether a creature may evolve by comparing its stage, level, key and level-up flag with
 * a fixed table, in which one matching row is enough.
 */
#include "game/battle/EvolutionGate.hpp"

#include "game/home/GrowthRules.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace game {

namespace {

struct GateRow {
    std::string_view stage;
    int threshold;                           // index into ZENTILEVELS
    std::vector<std::string_view> creatures; // empty: any creature of the stage
    bool needsLevelUp = false;
};

const std::vector<GateRow>& gateRows()
{
    static const std::vector<GateRow> rows = {
        {"plimsa", 0, {}, true},
        {"geFolwen", 1, {}},
        {"vodrik", 2, {}},
        {"harnaval",
         3,
         {"tuskavel", "nyrelle", "snarlisk", "voltreska", "brontell", "duskoRven", "holvarin", "lumavere"}},
        {"harnaval", 4, {"grivalde"}},
        {"oskarene", 4, {"havRestel", "ferroBrand", "tenebRaxis", "caraPexis", "brinDoval"}},
        {"zuvai", 5, {"iroNvaunt", "cobalTrix"}},
    };
    return rows;
}

} // namespace

// A missing stage never evolves, and a level equal to the threshold already passes. Rows of the
// same stage are alternatives: grivalde fails the first harnaval row by name and needs the level
// at index 4, while tuskavel needs only the one at index 3.
bool canEvolveWith(std::optional<std::string_view> stage, int level, std::string_view creatureKey, bool levelUp)
{
    if (!stage) {
        return false;
    }
    return std::any_of(gateRows().begin(), gateRows().end(), [&](const GateRow& row) {
        if (row.stage != *stage || level < ZENTILEVELS[static_cast<std::size_t>(row.threshold)]) {
            return false;
        }
        if (row.needsLevelUp && !levelUp) {
            return false;
        }
        return row.creatures.empty() ||
               std::find(row.creatures.begin(), row.creatures.end(), creatureKey) != row.creatures.end();
    });
}

} // namespace game
