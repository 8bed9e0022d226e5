/*
 * Holds the two fixed tables behind ColourStrip::choices(). Each row gives the label's
 * string-table number, the picture the strip draws and the value a pick applies. A row's index
 * plus one is the number pick() receives, so reordering rows moves a choice without changing what
 * it saves.
 */
#include "game/care/ColourStrip.hpp"

#include <array>

namespace game {

namespace {

constexpr std::array<StripChoice, 10> kBackgroundChoices = {{
    {79, "colorBackrounds/red.png", "colorBackgrounds/red.png"},
    {80, "colorBackrounds/yellow.png", "colorBackgrounds/yellow.png"},
    {81, "colorBackrounds/green.png", "colorBackgrounds/green.png"},
    {82, "colorBackrounds/blue.png", "colorBackgrounds/blue.png"},
    {83, "colorBackrounds/purple.png", "colorBackgrounds/purple.png"},
    {84, "colorBackrounds/blueandpurple.png", "colorBackgrounds/blueandpurple.png"},
    {85, "colorBackrounds/blackandred.png", "colorBackgrounds/blackandred.png"},
    {86, "colorBackrounds/blackandpurple.png", "colorBackgrounds/blackandpurple.png"},
    {87, "colorBackrounds/blackandgreen.png", "colorBackgrounds/blackandgreen.png"},
    {88, "colorBackrounds/blackandblue.png", "colorBackgrounds/blackandblue.png"},
}};

// Labels 79 to 83 also name backgrounds, so changing one of those strings changes both strips.
// pick() looks the set up by name, so the order here need not follow the set numbers.
constexpr std::array<StripChoice, 6> kButtonSetChoices = {{
    {82, "buttons/statsButton.png", "blue"},
    {89, "colorButtons/darkBlueStatsButton.png", "darkBlue"},
    {81, "colorButtons/greenStatsButton.png", "green"},
    {83, "colorButtons/purpleStatsButton.png", "purple"},
    {79, "colorButtons/redStatsButton.png", "red"},
    {80, "colorButtons/yellowStatsButton.png", "yellow"},
}};

} // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const StripChoice> backgroundChoices()
{
    return kBackgroundChoices;
}

std::span<const StripChoice> buttonSetChoices()
{
    return kButtonSetChoices;
}

} // namespace game
