#pragma once

#include "game/home/StatRecord.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Game;

// Entry n - 1 is the level from which a creature of stage n may evolve (plimsa first).
inline constexpr std::array<int, 6> ZENTILEVELS = {3, 10, 15, 24, 33, 42};

// One row of the evolution table: the next form, and the form taken at a fork when the
// slot's happiness is 2 or less (empty where the line does not fork).
struct EvolutionRow {
    std::string_view creature;
    std::string_view stage;
    std::string_view next;
    std::string_view unhappyNext;
};

// The fixed rules by which a creature grows. Everything acts on the active slot.
class GrowthRules final {
  public:
    explicit GrowthRules(Game& game) : m_game(game) {}

    // A creature key or the stage key "plimsa"; anything else reads nocthrell's record.
    [[nodiscard]] statRecord getBaseStats(std::string_view key) const;
    [[nodiscard]] statRecord getLevelGain(std::string_view key) const;
    // Writes "speed", "power", "defence", "HP" = base + level x gain for the active creature.
    void updateStats();
    // Writes the active creature's next form (entry 16 of the flag store may pick a fork).
    void setNewGlimmet();
    // Turns an egg in the active slot into its first form and recomputes the stats.
    void hatchEgg();

    [[nodiscard]] static bool isEggKey(std::string_view key);
    [[nodiscard]] static std::optional<std::string_view> hatchedFormOf(std::string_view egg);
    [[nodiscard]] static const EvolutionRow* evolutionRowOf(std::string_view key);
    // The form the evolution table gives a creature at this happiness (no entry-16 rule).
    [[nodiscard]] static std::string_view nextFormOf(std::string_view key, double happiness);

  private:
    [[nodiscard]] std::string recordOwner(std::string_view key) const;
    Game& m_game;
};

} // namespace game
