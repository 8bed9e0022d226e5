/*
 * Works out what one apple or pizza does to the four saved numbers, without saving or drawing
 * anything itself. The outcome starts as a copy of the input, so a branch sets just what its rule
 * decides, and the caller stores the result.
 */
#include "game/care/FeedingRules.hpp"

#include <algorithm>

namespace game {

namespace {
// One more point of happiness while it is below `ceiling`; a value already at or above it
// stays as it is.
int pleased(int happiness, int ceiling)
{
    return happiness < ceiling ? happiness + 1 : happiness;
}
} // namespace

FeedingOutcome feedingOutcome(Food food, int fullness, int happiness, int pizzasEaten, int sickness)
{
    // A fullness below 0 counts as 0, so an apple at -2 gives 1.
    const int f = std::max(fullness, 0);
    FeedingOutcome out{.fullness = f, .happiness = happiness, .pizzasEaten = pizzasEaten, .sickness = sickness};
    if (food == Food::apple) {
        if (f <= 4) {
            out.row = 1;
            out.fullness = f + 1;
        } else if (f == 5) {
            // The apple that fills the last step, from 5 to 6, also clears the sickness counter.
            out.row = 2;
            out.fullness = fullFullness;
            out.sickness = 0;
        } else {
            out.row = 6;
            out.refused = true;
            out.sickness = 0;
        }
        return out;
    }
    out.pizzasEaten = pizzasEaten + 1;
    if (f <= 3) {
        out.row = 3;
        out.fullness = f + 2;
        out.happiness = pleased(happiness, pizzaHappinessCeiling);
    } else if (f <= 5) {
        // From 5, two steps would give 7, so both 4 and 5 end at 6.
        out.row = 4;
        out.fullness = fullFullness;
        out.happiness = pleased(happiness, pizzaHappinessCeiling);
    } else {
        out.row = 5;
        // Happiness 5 becomes 6 here, but a 7 from an earlier pizza stays 7.
        out.happiness = pleased(happiness, maxHappiness);
        out.fullness = fullFullness;
        out.sickness = sickness + 1;
        out.makesSick = true;
    }
    return out;
}

} // namespace game
