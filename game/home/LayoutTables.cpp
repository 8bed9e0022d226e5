/*
 * Turns the catalogue's rows, each one value shared by several creatures, into maps from creature
 * key to value, and looks keys up in them.
 */
#include "game/home/LayoutTables.hpp"

#include "game/home/CatalogueTables.hpp"

namespace game {

namespace {

// emplace keeps the first value of a repeated key, so a creature listed in two rows gets the
// earlier one.
LayoutTables::Table tableFrom(const std::vector<catalogue::LayoutRow>& rows, double base = 0)
{
    LayoutTables::Table table;
    for (const auto& row : rows) {
        for (const auto creature : row.creatures) {
            table.emplace(std::string(creature), base + row.value);
        }
    }
    return table;
}

} // namespace

// An empty result keeps a missing key apart from a stored 0, and the caller picks the fallback.
std::optional<double> lookUp(const LayoutTables::Table& table, std::string_view key)
{
    const auto it = table.find(key);
    if (it == table.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<double> LayoutTables::getXOppLocation(std::string_view key) const
{
    return lookUp(battleX, key);
}

LayoutTables buildLayoutTables()
{
    LayoutTables tables;
    tables.creatureScale = tableFrom(catalogue::creatureScaleRows());
    // Only these rows are offsets: flarrowen's -100 becomes 576 - 100 = 476.
    tables.homeY = tableFrom(catalogue::homeYOffsetRows(), kHomeCentreY);
    tables.statsCardScale = tableFrom(catalogue::statsCardScaleRows());
    tables.statsCardY = tableFrom(catalogue::statsCardYRows());
    tables.statsCardX = tableFrom(catalogue::statsCardXRows());
    tables.battleX = tableFrom(catalogue::battleXRows());
    return tables;
}

} // namespace game
