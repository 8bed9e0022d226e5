#include "game/care/FeedingRules.hpp"

#include <algorithm>

namespace game {

namespace {
// One more point of happiness, never past the top of the scale; a value that an older
// save left above it is brought back onto the scale.
int pleased(int happiness)
{
    return std::min(happiness + 1, maxHappiness);
}
} // namespace

FeedingOutcome feedingOutcome(Food food, int fullness, int happiness, int pizzasEaten, int sickness)
{
    const int f = std::max(fullness, 0);
    FeedingOutcome out{.fullness = f, .happiness = happiness, .pizzasEaten = pizzasEaten, .sickness = sickness};
    if (food == Food::apple) {
        if (f <= 4) {
            out.row = 1;
            out.fullness = f + 1;
        } else if (f == 5) {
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
    out.happiness = pleased(happiness);
    out.pizzasEaten = pizzasEaten + 1;
    if (f <= 3) {
        out.row = 3;
        out.fullness = f + 2;
    } else if (f <= 5) {
        out.row = 4;
        out.fullness = fullFullness;
    } else {
        out.row = 5;
        out.fullness = fullFullness;
        out.sickness = sickness + 1;
        out.makesSick = true;
    }
    return out;
}

} // namespace game
