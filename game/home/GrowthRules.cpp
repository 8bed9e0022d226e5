/*
 * Decides how the creature in the active slot grows: which form follows and what stats it has at
 * its level. The static lookups read fixed tables, while updateStats, setNewGlimmet and hatchEgg
 * read the slot and write their result back. For stats, the key is first turned into the name of a
 * record's owner, and recordOr then fetches the record. A new key does not bring new stats by
 * itself, so updateStats has to run after a form changes.
 */
#include "game/home/GrowthRules.hpp"

#include "game/Game.hpp"
#include "game/home/CreatureSprites.hpp"
#include "game/home/EvolutionTable.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace game {

namespace {

constexpr std::string_view kStageWithRecords = "plimsa";
// Flag-store entry holding the line chosen at the first-run pick.
constexpr int kChosenLineEntry = 16;
constexpr double kUnhappyAtMost = 2;

// These keys also decide what counts as an egg, since isEggKey searches this table. No form may be
// empty, because an empty result means not found.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kHatching = {{
    {"quenlipEgg", "quenlip"},
    {"dravolleEgg", "dravolle"},
    {"tobriskEgg", "tobrisk"},
    {"smerloEgg", "smerlo"},
    {"falquinEgg", "falquin"},
    {"ostraVineEgg", "ostraVine"},
}};

// The variant forms grow by their base creature's gains.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kGainsOfBase = {{
    {"shadeWick", "thuvrel"},
    {"ostraVine", "quenlip"},
    {"cindrAlow", "pyrondel"},
    {"duskoRven", "brontell"},
    {"tenebRaxis", "ferroBrand"},
    {"morthAvel", "iroNvaunt"},
}};

// The two forks where the line chosen at the first pick wins over happiness.
constexpr std::array<std::string_view, 2> kForksOfChosenLine = {"thuvrel", "cresslo"};

template <std::size_t N>
std::string_view lookUpPair(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
                            std::string_view key)
{
    // The first match wins. The result views the table's own text, so it stays valid after the
    // call, whatever becomes of the key.
    for (const auto& [from, to] : table) {
        if (from == key) {
            return to;
        }
    }
    return {};
}

} // namespace

bool GrowthRules::isEggKey(std::string_view key)
{
    return !lookUpPair(kHatching, key).empty();
}

std::optional<std::string_view> GrowthRules::hatchedFormOf(std::string_view egg)
{
    const auto form = lookUpPair(kHatching, egg);
    if (form.empty()) {
        return std::nullopt;
    }
    return form;
}

const EvolutionRow* GrowthRules::evolutionRowOf(std::string_view key)
{
    const auto& rows = evolutionTable();
    const auto it =
        std::find_if(rows.begin(), rows.end(), [key](const EvolutionRow& row) { return row.creature == key; });
    return it == rows.end() ? nullptr : &*it;
}

std::string_view GrowthRules::nextFormOf(std::string_view key, double happiness)
{
    const EvolutionRow* row = evolutionRowOf(key);
    if (row == nullptr) {
        return fallbackCreature;
    }
    // The limit itself counts as unhappy: at a fork, happiness 2 gives unhappyNext and 2.5 gives
    // next. A row without a fork skips this test.
    if (!row->unhappyNext.empty() && happiness <= kUnhappyAtMost) {
        return row->unhappyNext;
    }
    return row->next;
}

namespace {

// The record under `entry` + suffix, else nocthrell's.
template <class Find> statRecord recordOr(Find find, const std::string& entry, std::string_view suffix)
{
    // The name is entry plus suffix, such as quivletStats or eggLevelAdd. If the fallback's record
    // is absent too, the caller gets a default statRecord and no error.
    const statRecord* record = find(entry + std::string(suffix));
    if (record == nullptr) {
        record = find(std::string(fallbackCreature) + std::string(suffix));
    }
    return record != nullptr ? *record : statRecord{};
}

} // namespace

// Whose records a key reads when nothing special applies: its own, or nocthrell's.
std::string GrowthRules::recordOwner(std::string_view key) const
{
    if (isEggKey(key)) {
        return "egg";
    }
    if (key == kStageWithRecords || m_game.home.catalogue.isCreature(key)) {
        return std::string(key);
    }
    return std::string(fallbackCreature);
}

statRecord GrowthRules::getBaseStats(std::string_view key) const
{
    const auto& catalogue = m_game.home.catalogue;
    // rubrosk fights with quivlet's base; its gains are its own.
    const std::string owner = key == "rubrosk" ? std::string("quivlet") : recordOwner(key);
    return recordOr([&catalogue](const std::string& e) { return catalogue.findBaseStats(e); }, owner, "Stats");
}

statRecord GrowthRules::getLevelGain(std::string_view key) const
{
    const auto& catalogue = m_game.home.catalogue;
    const auto base = lookUpPair(kGainsOfBase, key);
    // A variant takes its base's name directly, without recordOwner: shadeWick reads
    // thuvrelLevelAdd, although its base stats go by its own key.
    const std::string owner = base.empty() ? recordOwner(key) : std::string(base);
    return recordOr([&catalogue](const std::string& e) { return catalogue.findLevelGain(e); }, owner, "LevelAdd");
}

// Stats are computed afresh from base and level, not added to the saved ones, so a second call
// changes nothing. With base speed 10, gain 2 and level 5 it writes 10 + 5 x 2 = 20.
void GrowthRules::updateStats()
{
    auto& slot = m_game.home.slot;
    const double level = slot.numberOf(levelKeys);
    const std::string key = slot.creatureKey();
    const statRecord base = getBaseStats(key);
    const statRecord gain = getLevelGain(key);
    auto& record = m_game.saveRecord;
    record.setSaveArray("speed", base.speed + level * gain.speed);
    record.setSaveArray("power", base.power + level * gain.power);
    record.setSaveArray("defence", base.defence + level * gain.defence);
    record.setSaveArray("HP", base.HP + level * gain.HP);
}

void GrowthRules::setNewGlimmet()
{
    auto& slot = m_game.home.slot;
    const std::string key = slot.creatureKey();
    m_game.print("setNewGlimmet newZentiName " + key);
    std::string_view result = nextFormOf(key, slot.numberOf(happinessKeys));

    const EvolutionRow* row = evolutionRowOf(key);
    if (row != nullptr &&
        std::find(kForksOfChosenLine.begin(), kForksOfChosenLine.end(), key) != kForksOfChosenLine.end()) {
        const auto chosen = m_game.flagStore.getNewNewSaveArray(kChosenLineEntry);
        if (chosen.is_string()) {
            const auto line = chosen.get<std::string>();
            if (line == row->next || line == row->unhappyNext) {
                // result is a view, so it must point at the row's text; line is a local string
                // that is gone before setCreatureKey runs.
                result = line == row->next ? row->next : row->unhappyNext;
                // Cleared once used, so a later fork goes by happiness again.
                m_game.flagStore.setNewNewSaveArray(kChosenLineEntry, false);
            }
        }
    }
    slot.setCreatureKey(result);
}

void GrowthRules::hatchEgg()
{
    auto& slot = m_game.home.slot;
    const auto form = hatchedFormOf(slot.creatureKey());
    if (!form) {
        return;
    }
    // The key goes first, because updateStats reads it from the slot to choose the records.
    slot.setCreatureKey(*form);
    updateStats();
}

} // namespace game
