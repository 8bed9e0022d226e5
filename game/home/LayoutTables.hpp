#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Where and how large each creature is drawn, by creature key. A key that a table lacks
// gives no value: the eggs have no battleX, ostraVineEgg no stats-card entries.
struct LayoutTables {
    using Table = std::map<std::string, double, std::less<>>;

    Table creatureScale;  // sprite scale wherever the creature is drawn at its normal size
    Table homeY;          // y of the sprite's centre on the home screen
    Table statsCardScale; // scale on the stats card
    Table statsCardY;     // y on the stats card, before 90 is added
    Table statsCardX;     // x on the stats card
    Table battleX;        // x in the battle layouts turned by 90 degrees

    [[nodiscard]] std::optional<double> getXOppLocation(std::string_view key) const;
    [[nodiscard]] const Table& getXOppLocation() const { return battleX; }
};

[[nodiscard]] std::optional<double> lookUp(const LayoutTables::Table& table, std::string_view key);

// homeY is half the content height (1152 / 2) plus a per-creature offset.
inline constexpr double kHomeCentreY = 576;

LayoutTables buildLayoutTables();

} // namespace game
