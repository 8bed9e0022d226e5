#pragma once

// The raw tables behind CreatureCatalogue and LayoutTables, each defined in a *Data.cpp of
// its own. Only the builders (and their tests) read these.

#include "game/home/StatRecord.hpp"
#include "game/sheets/SpriteOptions.hpp"
#include "game/sheets/SpriteSequence.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace game::catalogue {

// --- CatalogueData.cpp ---
std::vector<std::string_view> allCreatureKeys(); // 69, in list order
std::vector<std::string_view> growthOrder();     // 63, index 1 first

struct OptionsRow {
    std::string_view entry;
    spriteOptions options;
};
std::vector<OptionsRow> sheetOptionRows();

struct PosesRow {
    std::string_view entry; // a sheetOptions entry
    std::vector<std::string_view> poses;
};
std::vector<PosesRow> framePoseRows();

// A creature drawn with another's frame layout and sequences (and its own image).
struct BorrowedLayout {
    std::string_view creature;
    std::string_view from; // a creature key, or "egg"
};
std::vector<BorrowedLayout> borrowedLayouts();

// --- CreatureSequencesData.cpp ---
// Columns of the creature sequence tables, in table order.
inline constexpr std::array<std::string_view, 8> kSequenceColumns = {
    "standing", "happy", "walking", "eating", "refuse", "attack", "pooping", "wounded"};

struct SequenceTiming {
    std::string_view sequence;
    double time;
    std::optional<int> loopCount;
};
std::vector<SequenceTiming> standardTimings(); // one per column

struct TimingException {
    std::string_view set;
    SequenceTiming timing;
};
std::vector<TimingException> timingExceptions();

struct NumberedSequenceRow {
    std::string_view set;
    std::array<std::vector<int>, 8> cells;
};
std::vector<NumberedSequenceRow> numberedSequenceRows();

struct NamedSequenceRow {
    std::string_view set;
    std::array<std::vector<std::string_view>, 8> cells; // an empty cell names no frame
};
std::vector<NamedSequenceRow> moduleSequenceRows(); // names looked up in the set's module
std::vector<NamedSequenceRow> posedSequenceRows();  // names looked up in the set's framePoses

struct StandIn {
    std::string_view set;
    std::string_view sequence;
    std::string_view frameName;
};
std::vector<StandIn> standInFrames();

struct OtherSequences {
    std::string_view entry; // full sequenceDataByName entry name
    std::vector<spriteSequence> sequences;
};
std::vector<OtherSequences> otherSequenceLists(); // eggs, poop, apple, pizza

// --- StatRecordsData.cpp ---
struct StatRow {
    std::string_view entry;
    statRecord record;
};
std::vector<StatRow> baseStatRows();
std::vector<StatRow> levelGainRows();

// --- LayoutTablesData.cpp ---
struct LayoutRow {
    double value;
    std::vector<std::string_view> creatures;
};
std::vector<LayoutRow> creatureScaleRows();
std::vector<LayoutRow> homeYOffsetRows();
std::vector<LayoutRow> statsCardScaleRows();
std::vector<LayoutRow> statsCardYRows();
std::vector<LayoutRow> statsCardXRows();
std::vector<LayoutRow> battleXRows();

} // namespace game::catalogue
