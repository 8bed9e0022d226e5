#pragma once

namespace game {

enum class Food { apple, pizza };

// What one food does to the creature's saved values.
struct FeedingOutcome {
    int row = 0;            // which rule decided, 1 to 6
    bool refused = false;   // a full creature will not take an apple
    bool makesSick = false; // a pizza forced on a full creature
    int fullness = 0;
    int happiness = 0;
    int pizzasEaten = 0;
    int sickness = 0; // the sickness counter
};

// The top of the happiness scale (a full bar on the stats card). A pizza eaten while not
// full may still raise happiness one step past it; a pizza forced on a full creature never does.
inline constexpr int maxHappiness = 6;
inline constexpr int pizzaHappinessCeiling = 7;
inline constexpr int fullFullness = 6;

// The feeding table: apples fill by one and are refused when full; pizzas fill by two,
// please the creature (up to 7 while not full, 6 when full) and make a full one sick.
[[nodiscard]] FeedingOutcome feedingOutcome(Food food, int fullness, int happiness, int pizzasEaten, int sickness);

} // namespace game
