/*
 * Maps a creature key to its growth stage, and a stage key to its place in the growth order. The
 * two lookups chain: "smerlo" gives "plimsa", which gives 0. Both report an unknown key as no
 * value, so callers have to check before using the result.
 */
#include "game/battle/StageOf.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace game {

namespace {

struct StageRow {
    std::string_view stage;
    std::vector<std::string_view> creatures;
};

// The stage names here must match kStageKeys letter for letter; otherwise getStageOf would return
// a stage for which stageIndexOf has no index. An egg and its creature are separate keys, as with
// "smerloEgg" and "smerlo", and each needs its own entry.
const std::vector<StageRow>& stageRows()
{
    static const std::vector<StageRow> rows = {
        {"plimsa",
         {"ostraVineEgg", "falquinEgg", "quenlipEgg", "dravolleEgg", "tobriskEgg", "smerloEgg", "ostraVine", "falquin",
          "quenlip", "dravolle", "tobrisk", "smerlo"}},
        {"geFolwen", {"shadeWick", "cresslo", "parvendo", "wendrip", "fiddrel", "thuvrel"}},
        {"vodrik",
         {"plumaret", "esvandrel", "brunnock", "mirelisk", "skitrel", "gillomar", "rubrosk", "quivlet", "cindrAlow",
          "verdasso", "pinnabel", "pyrondel", "clikkard", "wispell", "wulfrane"}},
        {"harnaval",
         {"borrakin", "nyrelle", "pelerath", "tuskavel", "quorinne", "venspire", "liravonne", "snarlisk", "duskoRven",
          "grivalde", "flarrowen", "skyvarren", "lumavere", "undrevis", "srrvokin", "voltreska", "brontell", "holvarin",
          "nocthrell"}},
        {"oskarene",
         {"elowisse", "tholgaran", "havRestel", "sorvelith", "brinDoval", "solbrEnth", "tenebRaxis", "caraPexis",
          "ferroBrand", "osserOth"}},
        {"zuvai", {"fanghOlt", "vastrokaNe", "lorrodel", "kythrevan", "cobalTrix", "iroNvaunt", "morthAvel"}},
    };
    return rows;
}

} // namespace

std::optional<std::string_view> getStageOf(std::string_view creatureKey)
{
    for (const auto& row : stageRows()) {
        if (std::find(row.creatures.begin(), row.creatures.end(), creatureKey) != row.creatures.end()) {
            // The view refers to a string literal in the table, so it stays valid after the call.
            return row.stage;
        }
    }
    return std::nullopt;
}

std::optional<int> stageIndexOf(std::string_view stageKey)
{
    const auto it = std::find(kStageKeys.begin(), kStageKeys.end(), stageKey);
    if (it == kStageKeys.end()) {
        return std::nullopt;
    }
    // The index is the distance from the start of kStageKeys, so reordering that array changes
    // every result; "vodrik" is third and gives 2.
    return static_cast<int>(it - kStageKeys.begin());
}

} // namespace game
