/*
 * Builds the sheet options and the creature names from one table, walked in the same order, so
 * entry i of both results describes the same sprite. Reordering the rows changes which creature
 * belongs to which pick position.
 */
#include "game/sheets/StartChoiceSheets.hpp"

#include <array>
#include <string_view>

namespace game {

namespace {

struct PickSheet {
    std::string_view creature;
    int frameWidth;
    int frameHeight;
};

// By pick position; each sheet holds two frames of this size, one above the other.
constexpr std::array<PickSheet, 16> kPickSheets = {{
    {"pyrondel", 180, 206}, // 1
    {"gillomar", 245, 264}, // 2
    {"pinnabel", 289, 337}, // 3
    {"cindrAlow", 180, 206}, // 4
    {"wulfrane", 390, 418}, // 5
    {"rubrosk", 167, 207}, // 6
    {"verdasso", 421, 362}, // 7
    {"wispell", 336, 274}, // 8
    {"clikkard", 336, 336}, // 9
    {"quivlet", 172, 240}, // 10
    {"esvandrel", 198, 196}, // 11
    {"nyrelle", 256, 252}, // 12
    {"brunnock", 188, 196}, // 13
    {"plumaret", 192, 200}, // 14
    {"mirelisk", 176, 152}, // 15
    {"skitrel", 172, 204}, // 16
}};

} // namespace

std::vector<spriteOptions> startChoiceSheetOptions()
{
    std::vector<spriteOptions> options;
    options.reserve(kPickSheets.size());
    for (const auto& sheet : kPickSheets) {
        // A content width of one frame makes the second frame wrap below the first. The first row,
        // 180 by 206, gives a sheet 180 wide and 412 high.
        options.push_back(makeSpriteOptions(sheet.frameWidth, sheet.frameHeight, 2, sheet.frameWidth,
                                            2 * sheet.frameHeight));
    }
    return options;
}

std::vector<std::string> startChoiceCreatures()
{
    std::vector<std::string> creatures;
    creatures.reserve(kPickSheets.size());
    for (const auto& sheet : kPickSheets) {
        creatures.emplace_back(sheet.creature);
    }
    return creatures;
}

std::vector<spriteSequence> startChoiceSequence()
{
    // With no loop count the sequence repeats until another is set; the 1000 ms cover both frames,
    // 500 each.
    return {makeSequence("standing", {1, 2}, 1000)};
}

} // namespace game
