#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Where droppings and food go, by creature key. A key that a table lacks gives no value:
// eggs never drop or eat, so they are missing from most of these.
struct CarePlacement {
    using Table = std::map<std::string, double, std::less<>>;

    Table poopY;       // y of a new dropping
    Table poopOffsetX; // a new dropping's distance from the creature's edge
    Table foodX;       // x of the food being eaten
    Table foodY;       // y of the food, before it is lowered by 100

    [[nodiscard]] static std::optional<double> find(const Table& table, std::string_view key);
};

// Built once from the rows in CarePlacementData.cpp.
const CarePlacement& carePlacement();

namespace care_data {
struct PlacementRow {
    double value;
    std::vector<std::string_view> creatures;
};
std::vector<PlacementRow> poopYRows();
std::vector<PlacementRow> poopOffsetXRows();
std::vector<PlacementRow> foodXRows();
std::vector<PlacementRow> foodYRows();
} // namespace care_data

} // namespace game
