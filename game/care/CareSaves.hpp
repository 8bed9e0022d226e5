#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

class Game;

// The active slot's saved values that the care actions read and write. Each call reads
// the active slot anew, so a slot switch between a tick and its dropping step is honoured.
// A value that is not a number reads as 0.
class CareSaves final {
  public:
    explicit CareSaves(Game& game) : m_game(game) {}

    [[nodiscard]] std::string creatureKey() const;
    [[nodiscard]] int fullness() const;
    void setFullness(int value);
    [[nodiscard]] int droppings() const;
    void setDroppings(int value);
    [[nodiscard]] int sickness() const;
    void setSickness(int value);
    [[nodiscard]] int happiness() const;
    void setHappiness(int value);
    [[nodiscard]] int pizzasEaten() const;
    void setPizzasEaten(int value);
    [[nodiscard]] nlohmann::json level() const;
    // The slot's health; never written (or false) reads as full.
    [[nodiscard]] double health() const;
    // One of the active creature's shared stats ("speed", "power", "defence", "HP").
    [[nodiscard]] nlohmann::json sharedStat(std::string_view key) const;

  private:
    Game& m_game;
};

} // namespace game
