/*
 * Turns small numbers counted from 1 into image paths for the room backgrounds and the five
 * home-screen buttons. The button tables share one numbering, so a single set number picks
 * matching pictures from all five. A number out of range reads the first entry, not the default
 * constants, so code that wants the default must ask has first.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

// A table read by the numbers the saves use, 1 .. N.
template <std::size_t N> struct NumberedPaths {
    std::array<std::string_view, N> paths;

    [[nodiscard]] static constexpr bool has(int index) { return index >= 1 && index <= static_cast<int>(N); }
    [[nodiscard]] constexpr std::string_view operator[](int index) const
    {
        // Index 1 reads slot 0 and index 10 of ten reads slot 9; 0 or 11 is out of range and reads
        // slot 0 as well.
        return paths[static_cast<std::size_t>(has(index) ? index - 1 : 0)];
    }
};

// Backgrounds, 1 red, 2 yellow, 3 green, 4 blue, 5 purple, 6 blue and purple, 7 black and
// red, 8 black and purple, 9 black and green, 10 black and blue. The thumbnails' folder is
// spelt without the g.
inline constexpr NumberedPaths<10> backgroundThumbPaths{
    {"colorBackrounds/red.png", "colorBackrounds/yellow.png", "colorBackrounds/green.png", "colorBackrounds/blue.png",
     "colorBackrounds/purple.png", "colorBackrounds/blueandpurple.png", "colorBackrounds/blackandred.png",
     "colorBackrounds/blackandpurple.png", "colorBackrounds/blackandgreen.png", "colorBackrounds/blackandblue.png"}};
// Keep the order of backgroundThumbPaths, so that a thumbnail and its full picture share a number.
inline constexpr NumberedPaths<10> backgroundPaths{
    {"colorBackgrounds/red.png", "colorBackgrounds/yellow.png", "colorBackgrounds/green.png",
     "colorBackgrounds/blue.png", "colorBackgrounds/purple.png", "colorBackgrounds/blueandpurple.png",
     "colorBackgrounds/blackandred.png", "colorBackgrounds/blackandpurple.png", "colorBackgrounds/blackandgreen.png",
     "colorBackgrounds/blackandblue.png"}};
inline constexpr int defaultBackground = 4;

// Button sets: 1 dark blue, 2 green, 3 purple, 4 red, 5 yellow, 6 the default blue set.
inline constexpr NumberedPaths<6> statsButtonPaths{
    {"colorButtons/darkBlueStatsButton.png", "colorButtons/greenStatsButton.png", "colorButtons/purpleStatsButton.png",
     "colorButtons/redStatsButton.png", "colorButtons/yellowStatsButton.png", "buttons/statsButton.png"}};
inline constexpr NumberedPaths<6> foodButtonPaths{
    {"colorButtons/darkBlueFoodButton.png", "colorButtons/greenFoodButton.png", "colorButtons/purpleFoodButton.png",
     "colorButtons/redFoodButton.png", "colorButtons/yellowFoodButton.png", "buttons/foodButton.png"}};
// The file names follow no single pattern: the red one says Clean where the other colours say
// Cleaning, so a path cannot be put together from the colour alone.
inline constexpr NumberedPaths<6> cleanButtonPaths{
    {"colorButtons/darkBlueCleaningButton.png", "colorButtons/greenCleaningButton.png",
     "colorButtons/purpleCleaningButton.png", "colorButtons/redCleanButton.png",
     "colorButtons/yellowCleaningButton.png", "buttons/cleanButton.png"}};
inline constexpr NumberedPaths<6> medicalButtonPaths{
    {"colorButtons/darkBlueMedicalButton.png", "colorButtons/greenMedicalButton.png",
     "colorButtons/purpleMedicalButton.png", "colorButtons/redMedicalButton.png",
     "colorButtons/yellowMedicalButton.png", "buttons/medicalButton.png"}};
inline constexpr NumberedPaths<6> battleButtonPaths{
    {"colorButtons/darkBlueBattleButton.png", "colorButtons/greenBattleButton.png",
     "colorButtons/purpleBattleButton.png", "colorButtons/redBattleButton.png", "colorButtons/yellowBattleButton.png",
     "buttons/battleButton.png"}};
// HomeScreen.cpp names NumberedPaths<6> outright, so adding a set means changing the size there
// too.
inline constexpr int defaultButtonSet = 6;

} // namespace game
