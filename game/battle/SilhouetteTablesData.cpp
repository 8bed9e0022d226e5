/*
 * Answers two questions about a creature key from fixed tables: the size of its ready-made white
 * image, if it has one, and the frame to trace otherwise. No key stands in both tables. Each table
 * is built on its first use, never changed afterwards, and searched row by row.
 */
#include "game/battle/SilhouetteTables.hpp"

#include <algorithm>
#include <vector>

namespace game {

namespace {

struct ImageRow {
    std::string_view key;
    SilhouetteImage size;
};

const std::vector<ImageRow>& imageRows()
{
    static const std::vector<ImageRow> rows = {
        {"tenebRaxis", {379, 337}}, {"smerlo", {282, 215}},    {"wulfrane", {305, 299}},  {"nocthrell", {222, 312}},
        {"pinnabel", {274, 330}},   {"flarrowen", {358, 365}}, {"caraPexis", {351, 309}}, {"grivalde", {265, 358}},
        {"ferroBrand", {379, 337}}, {"osserOth", {365, 365}},  {"falquin", {207, 185}},   {"verdasso", {267, 330}},
        {"solbrEnth", {256, 248}},  {"brinDoval", {208, 252}}, {"cobalTrix", {294, 198}}, {"sorvelith", {210, 253}},
    };
    return rows;
}

// One frame shared by several creatures, either a number or a frame named through its owner's
// module.
struct FrameRow {
    OutlineFrame frame;
    std::vector<std::string_view> keys;
};

// The first row holding a key wins, so a key belongs in one row only.
const std::vector<FrameRow>& frameRows()
{
    static const std::vector<FrameRow> rows = {
        {NamedOutlineFrame{""},
         {"rubrosk", "snarlisk", "havRestel", "lorrodel", "quivlet", "iroNvaunt", "srrvokin", "kythrevan", "morthAvel",
          "voltreska", "brontell", "holvarin", "undrevis", "skyvarren", "lumavere"}},
        {NamedOutlineFrame{"brontell"}, {"duskoRven"}},
        {2, {"cresslo"}},
        {5, {"quenlip", "ostraVine"}},
        {6, {"thuvrel", "shadeWick"}},
        {8, {"pyrondel", "cindrAlow"}},
        {9, {"tobrisk", "dravolle", "wendrip"}},
        {10, {"fiddrel", "wispell", "clikkard", "parvendo"}},
    };
    return rows;
}

} // namespace

// "smerlo" gives 282 by 215; "cresslo" has no row and gives nothing, which leaves it to the
// outline frame.
std::optional<SilhouetteImage> silhouetteImageSize(std::string_view creatureKey)
{
    for (const auto& row : imageRows()) {
        if (row.key == creatureKey) {
            return row.size;
        }
    }
    return std::nullopt;
}

OutlineFrame outlineFrameByCreature(std::string_view creatureKey)
{
    for (const auto& row : frameRows()) {
        if (std::find(row.keys.begin(), row.keys.end(), creatureKey) != row.keys.end()) {
            // An empty owner: the creature's own module.
            if (const auto* named = std::get_if<NamedOutlineFrame>(&row.frame); named && named->moduleOwner.empty()) {
                // This view points into the caller's text, so the key must outlive the returned
                // frame. The other results refer to literals or hold plain numbers.
                return NamedOutlineFrame{creatureKey};
            }
            // "duskoRven" borrows the module of "brontell"; "cresslo" gets frame number 2.
            return row.frame;
        }
    }
    return 1;
}

} // namespace game
