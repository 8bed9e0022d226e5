#pragma once

#include <array>
#include <string_view>

namespace game {

// The save-record key of one per-slot value for each of the four file saves: the base
// name for slot 1, the base name and the slot number for slots 2 to 4.
struct SlotKeyTable {
    std::array<std::string_view, 4> keys;

    // slot 1 to 4; any other number reads slot 1's key, so a damaged "save" cannot index
    // outside the table.
    [[nodiscard]] constexpr std::string_view operator[](int slot) const
    {
        return keys[static_cast<std::size_t>(slot >= 1 && slot <= 4 ? slot - 1 : 0)];
    }
};

inline constexpr SlotKeyTable creatureKeys{{"glimmet", "glimmet2", "glimmet3", "glimmet4"}};
inline constexpr SlotKeyTable levelKeys{{"level", "level2", "level3", "level4"}};
inline constexpr SlotKeyTable expKeys{{"EXP", "EXP2", "EXP3", "EXP4"}};
inline constexpr SlotKeyTable hungerKeys{{"hunger", "hunger2", "hunger3", "hunger4"}};
inline constexpr SlotKeyTable happinessKeys{{"happiness", "happiness2", "happiness3", "happiness4"}};
inline constexpr SlotKeyTable poopKeys{{"poop", "poop2", "poop3", "poop4"}};
inline constexpr SlotKeyTable pizzaCountKeys{{"numPizza", "numPizza2", "numPizza3", "numPizza4"}};
inline constexpr SlotKeyTable appleCountKeys{{"numApple", "numApple2", "numApple3", "numApple4"}};
inline constexpr SlotKeyTable sickKeys{{"sick", "sick2", "sick3", "sick4"}};

// Value-store entry of each slot's health (slot 4 keeps entry 30; 27 was taken).
inline constexpr std::array<int, 4> healthIndexBySlot = {24, 25, 26, 30};
inline constexpr int fullHealth = 170;

// The creature key of an empty slot.
inline constexpr std::string_view emptySlotKey = "nothing";

} // namespace game
