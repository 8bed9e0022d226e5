#pragma once

#include "game/home/StatRecord.hpp"
#include "game/sheets/SheetRegistry.hpp"
#include "game/sheets/SpriteOptions.hpp"
#include "game/sheets/SpriteSequence.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using SequenceList = std::vector<spriteSequence>;

// Where one creature's frames and sequences come from.
struct CreatureSheetSource {
    std::string module;    // key of the creature whose sheet module cuts this image; "" if none
    std::string options;   // entry of sheetOptions (equal frames) when there is no module
    std::string sequences; // entry of sequenceDataByName
};

// The fixed data about every creature. Entry names are the creature key (or "egg", "poop",
// "apple", "pizza", "plimsa") followed by "SpriteOptions", "SequenceData", "Stats" or
// "LevelAdd". Every build yields the same contents.
struct CreatureCatalogue {
    template <typename T>
    using Table = std::map<std::string, T, std::less<>>;

    std::vector<std::string> allCreatures;      // the 69 valid keys
    std::vector<std::string> creaturesByGrowth; // 63 keys; index i (from 1) is element i - 1
    Table<spriteOptions> sheetOptions;
    Table<SequenceList> sequenceDataByName;     // frame numbers already resolved
    Table<statRecord> baseStatsByName;
    Table<statRecord> levelGainsByName;
    Table<CreatureSheetSource> sheetSources;    // by creature key, all 69
    // The pose drawn in each frame of an equal-frame sheet (frame 1 first), by sheetOptions
    // entry: what the content generator draws, and what our own sequence lists ask for.
    Table<std::vector<std::string>> framePoses;

    [[nodiscard]] bool isCreature(std::string_view key) const;
    // Index from 1 to 63; nothing outside that range.
    [[nodiscard]] std::optional<std::string_view> creatureByGrowth(int index) const;

    // nullptr for an entry name that the table lacks.
    [[nodiscard]] const spriteOptions* findSheetOptions(std::string_view entry) const;
    [[nodiscard]] const SequenceList* findSequenceData(std::string_view entry) const;
    [[nodiscard]] const statRecord* findBaseStats(std::string_view entry) const;
    [[nodiscard]] const statRecord* findLevelGain(std::string_view entry) const;
    [[nodiscard]] const CreatureSheetSource* findSheetSource(std::string_view key) const;
};

// Fills the whole catalogue; sequences named by pose are looked up in the creatures' sheet
// modules here, once.
CreatureCatalogue buildCreatureCatalogue(const SheetRegistry& sheets);

} // namespace game
