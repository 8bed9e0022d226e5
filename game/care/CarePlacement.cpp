/*
 * Turns the placement rows, which list many creatures under one value, into maps from creature key
 * to value.
 */
#include "game/care/CarePlacement.hpp"

namespace game {

namespace {
// A row of three creatures becomes three entries. emplace keeps the value already present, so for
// a repeated key the earlier row counts.
CarePlacement::Table fromRows(const std::vector<care_data::PlacementRow>& rows)
{
    CarePlacement::Table table;
    for (const auto& row : rows) {
        for (const auto key : row.creatures) {
            table.emplace(std::string(key), row.value);
        }
    }
    return table;
}
} // namespace

// The table's transparent comparison allows a search by view without building a string. Nothing
// found is distinct from a stored 0.
std::optional<double> CarePlacement::find(const Table& table, std::string_view key)
{
    if (const auto it = table.find(key); it != table.end()) {
        return it->second;
    }
    return std::nullopt;
}

const CarePlacement& carePlacement()
{
    // Immutable once built; every caller shares the one copy.
    static const CarePlacement placement{
        .poopY = fromRows(care_data::poopYRows()),
        .poopOffsetX = fromRows(care_data::poopOffsetXRows()),
        .foodX = fromRows(care_data::foodXRows()),
        .foodY = fromRows(care_data::foodYRows()),
    };
    return placement;
}

} // namespace game
