/*
 * Assembles the creature catalogue from the raw tables and answers lookups in it.
 * buildCreatureCatalogue copies keys, options, poses and stats, turns the sequence tables into
 * timed lists of frame numbers, and records for each creature which layout and sequences to use.
 * Pose names become numbers through either a sheet module or framePoses, so the poses must be
 * filled in before the sequences are built. The lookups hand out pointers and views into the
 * catalogue, which must outlive them.
 */
#include "game/home/CreatureCatalogue.hpp"

#include "game/home/CatalogueTables.hpp"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

constexpr std::string_view kOptionsSuffix = "SpriteOptions";
constexpr std::string_view kSequencesSuffix = "SequenceData";

std::string entry(std::string_view name, std::string_view suffix)
{
    return std::string(name) + std::string(suffix);
}

// The pointer refers to the table's own entry, so it is valid only while that entry exists; an
// unknown name gives nullptr.
template <typename T>
const T* find(const CreatureCatalogue::Table<T>& table, std::string_view name)
{
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

// A set's own exception is tried first, so it wins over the standard timing of the same sequence.
// A sequence with neither throws, which stops the build on a misspelt name.
catalogue::SequenceTiming timingFor(std::string_view set, std::string_view sequence)
{
    for (const auto& exception : catalogue::timingExceptions()) {
        if (exception.set == set && exception.timing.sequence == sequence) {
            return exception.timing;
        }
    }
    for (const auto& timing : catalogue::standardTimings()) {
        if (timing.sequence == sequence) {
            return timing;
        }
    }
    throw std::logic_error("no timing for sequence " + std::string(sequence));
}

spriteSequence timed(std::string_view set, std::string_view name, std::vector<int> frames)
{
    const auto timing = timingFor(set, name);
    return makeSequence(std::string(name), std::move(frames), timing.time, timing.loopCount);
}

// Gives an empty name when no row matches both the set and the sequence.
std::string_view standInFor(std::string_view set, std::string_view sequence)
{
    for (const auto& standIn : catalogue::standInFrames()) {
        if (standIn.set == set && standIn.sequence == sequence) {
            return standIn.frameName;
        }
    }
    return {};
}

// Builds a list whose cells name poses; frameOf gives a pose's frame number, or nothing.
template <typename FrameOf>
SequenceList resolveNamed(const catalogue::NamedSequenceRow& row, FrameOf frameOf)
{
    SequenceList list;
    for (std::size_t column = 0; column < catalogue::kSequenceColumns.size(); ++column) {
        const auto name = catalogue::kSequenceColumns[column];
        std::vector<std::string_view> poses = row.cells[column];
        if (poses.empty()) {
            poses.push_back(standInFor(row.set, name));
        }
        std::vector<int> frames;
        for (const auto pose : poses) {
            // A pose without a frame is skipped, but its sequence is still added, perhaps with no
            // frames, so each list keeps one sequence per column in column order.
            if (const auto frame = frameOf(pose)) {
                frames.push_back(*frame);
            }
        }
        list.push_back(timed(row.set, name, std::move(frames)));
    }
    return list;
}

void addSequences(CreatureCatalogue& catalogue, const SheetRegistry& sheets)
{
    // Assignment replaces an earlier list of the same name, so a set present in several tables
    // ends up with the one from the last pass.
    auto& lists = catalogue.sequenceDataByName;
    for (const auto& row : catalogue::numberedSequenceRows()) {
        SequenceList list;
        for (std::size_t column = 0; column < catalogue::kSequenceColumns.size(); ++column) {
            list.push_back(timed(row.set, catalogue::kSequenceColumns[column], row.cells[column]));
        }
        lists[entry(row.set, kSequencesSuffix)] = std::move(list);
    }
    for (const auto& row : catalogue::moduleSequenceRows()) {
        const sheetInfo* module = sheets.moduleOf(row.set);
        if (module == nullptr) {
            throw std::logic_error("no sheet module for " + std::string(row.set));
        }
        lists[entry(row.set, kSequencesSuffix)] =
            resolveNamed(row, [module](std::string_view pose) { return module->getFrameIndex(pose); });
    }
    for (const auto& row : catalogue::posedSequenceRows()) {
        // at() throws if the set has no pose list.
        const auto& poses = catalogue.framePoses.at(entry(row.set, kOptionsSuffix));
        lists[entry(row.set, kSequencesSuffix)] =
            resolveNamed(row, [&poses](std::string_view pose) -> std::optional<int> {
                const auto it = std::find(poses.begin(), poses.end(), pose);
                if (it == poses.end()) {
                    return std::nullopt;
                }
                // Positions count from 0 and frames from 1: "happy", third on the brinDoval sheet,
                // sits at position 2 and gives frame 3.
                return static_cast<int>(it - poses.begin()) + 1;
            });
    }
    for (const auto& other : catalogue::otherSequenceLists()) {
        lists[std::string(other.entry)] = other.sequences;
    }
}

void addSheetSources(CreatureCatalogue& catalogue, const SheetRegistry& sheets)
{
    const auto borrowed = catalogue::borrowedLayouts();
    for (const auto& key : catalogue.allCreatures) {
        // A creature uses its own key unless a row lends it another; should several rows name it,
        // the last one counts.
        std::string from = key;
        for (const auto& borrow : borrowed) {
            if (borrow.creature == key) {
                from = borrow.from;
            }
        }
        CreatureSheetSource source;
        // A sheet module takes precedence, and the equal-frame options name is set only without
        // one. The sequences follow the same name either way, so frame numbers and layout belong
        // together.
        if (sheets.moduleOf(from) != nullptr) {
            source.module = from;
        } else {
            source.options = entry(from, kOptionsSuffix);
        }
        source.sequences = entry(from, kSequencesSuffix);
        catalogue.sheetSources[key] = std::move(source);
    }
}

} // namespace

bool CreatureCatalogue::isCreature(std::string_view key) const
{
    return std::find(allCreatures.begin(), allCreatures.end(), key) != allCreatures.end();
}

std::optional<std::string_view> CreatureCatalogue::creatureByGrowth(int index) const
{
    // Rejects 0, negative values and anything past the end, so the subtraction below stays inside
    // the list: index 63 reads element 62.
    if (index < 1 || index > static_cast<int>(creaturesByGrowth.size())) {
        return std::nullopt;
    }
    return creaturesByGrowth[static_cast<std::size_t>(index - 1)];
}

const spriteOptions* CreatureCatalogue::findSheetOptions(std::string_view name) const
{
    return find(sheetOptions, name);
}

const SequenceList* CreatureCatalogue::findSequenceData(std::string_view name) const
{
    return find(sequenceDataByName, name);
}

const statRecord* CreatureCatalogue::findBaseStats(std::string_view name) const
{
    return find(baseStatsByName, name);
}

const statRecord* CreatureCatalogue::findLevelGain(std::string_view name) const
{
    return find(levelGainsByName, name);
}

const CreatureSheetSource* CreatureCatalogue::findSheetSource(std::string_view key) const
{
    return find(sheetSources, key);
}

CreatureCatalogue buildCreatureCatalogue(const SheetRegistry& sheets)
{
    CreatureCatalogue catalogue;
    for (const auto key : catalogue::allCreatureKeys()) {
        catalogue.allCreatures.emplace_back(key);
    }
    for (const auto key : catalogue::growthOrder()) {
        catalogue.creaturesByGrowth.emplace_back(key);
    }
    for (const auto& row : catalogue::sheetOptionRows()) {
        catalogue.sheetOptions.emplace(row.entry, row.options);
    }
    for (const auto& row : catalogue::framePoseRows()) {
        // The poses are copied into strings the catalogue owns, as the rows are temporary.
        catalogue.framePoses.emplace(row.entry,
                                     std::vector<std::string>(row.poses.begin(), row.poses.end()));
    }
    addSequences(catalogue, sheets);
    for (const auto& row : catalogue::baseStatRows()) {
        catalogue.baseStatsByName.emplace(row.entry, row.record);
    }
    for (const auto& row : catalogue::levelGainRows()) {
        catalogue.levelGainsByName.emplace(row.entry, row.record);
    }
    // Walks allCreatures, so it has to come after the keys are copied.
    addSheetSources(catalogue, sheets);
    return catalogue;
}

} // namespace game
