/*
 * Supplies the English texts as one constant table, which is also the fallback when no saved
 * language code matches.
 */
#include "game/text/StringTables.hpp"

namespace game {

const StringTable& englishStrings()
{
    // Each text is placed at build time: number 92 goes to index 91. Numbers left out, such as 3
    // to 5, read as empty text. A number listed twice would keep the later text without an error.
    static constexpr StringTable table{"en", {
        {1, "Apple"},
        {2, "Pizza"},
        {6, "Level 1"},
        {7, "Level 2"},
        {8, "Level 3"},
        {9, "Level 4"},
        {10, "Level 5"},
        {11, "Level 6"},
        {12, "Coming Soon"},
        {14, "Level"},
        {15, "Speed"},
        {16, "Power"},
        {17, "Defence"},
        {18, "Health"},
        {19, "Happy"},
        {20, "Hungry"},
        {21, "File Save 1"},
        {22, "File Save 2"},
        {23, "File Save 3"},
        {24, "File Save 4"},
        {25, "Change Background"},
        {26, "Change Buttons"},
        {30, "Sound"},
        {72, "Family"},
        {74, "Shake During 'Count'"},
        {75, "Tap your Glimmet right before the enemy attack hits to dodge. One try per attack."},
        {78, "Play"},
        {79, "Red"},
        {80, "Yellow"},
        {81, "Green"},
        {82, "Blue"},
        {83, "Purple"},
        {84, "Blue and Purple"},
        {85, "Black and Red"},
        {86, "Black and Purple"},
        {87, "Black and Green"},
        {88, "Black and Blue"},
        {89, "Dark Blue"},
        {90, "Tap A GLIMMET To Choose!"},
        {91, "REPLAY"},
        {92, "Home"},
    }};
    // Static storage keeps the reference valid after the call, so Strings can hold its address.
    return table;
}

} // namespace game
