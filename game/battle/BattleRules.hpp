#pragma once

#include "engine/display/Color.hpp"
#include "game/home/StatRecord.hpp"

#include <optional>
#include <string_view>
#include <utility>

namespace game {

class BattleRandom;

// The numbers of the offline fight, apart from the screens that use them.
namespace battle_rules {

inline constexpr double fullHealth = 170.0;
inline constexpr double drainPerStep = 2.125; // a full bar drains in 80 steps
inline constexpr float joltThreshold = 0.2f;  // instant x change that counts as one shake
inline constexpr int minimumDamage = 25;

// The POWER a shake count earns, and the damage multiplier of that POWER.
[[nodiscard]] int powerForShakes(int shakeCount);
[[nodiscard]] double powerMultiplier(int power);
// The stage factor of the damage formula (plimsa for anything without a stage).
[[nodiscard]] double stageFactor(std::optional<std::string_view> stageKey);
// The computer dodges when a roll of 1..1000 is below this limit.
[[nodiscard]] int foeDodgeLimit(std::optional<std::string_view> stageKey);
// The indices of creaturesByGrowth an opponent is drawn from, by the own creature's stage.
[[nodiscard]] std::pair<int, int> opponentRange(std::optional<std::string_view> ownStage);

// The faster creature attacks first; a tie goes to the own creature.
[[nodiscard]] inline bool allyGoesFirst(double allySpeed, double foeSpeed)
{
    return foeSpeed <= allySpeed;
}

// The opponent's level for an own level L: 1, 2, or a draw in [L - 2, L + 1].
[[nodiscard]] int pickOppLevel(int allyLevel, BattleRandom& random);

struct DamageInput {
    bool allyAttacks = true;
    int allyLevel = 1;
    int foeLevel = 1;
    int shakePower = 10;
    std::optional<std::string_view> allyStage;
    std::optional<std::string_view> foeStage;
    statRecord base; // both sides use the plimsa records
    statRecord gain;
};
// The damage of one hit in bar units: rounded, halves up, never below 25.
[[nodiscard]] int realDamage(const DamageInput& in);

// One side's health as it drains: 2.125 a step until the damage is taken or nothing is left.
class HealthDrain final {
  public:
    HealthDrain(double health, double damage) : m_health(health), m_damage(damage) {}
    // One step; false once the drain is over (no change is made then).
    bool step();
    [[nodiscard]] double health() const { return m_health; }
    [[nodiscard]] bool isOver() const { return m_drained >= m_damage || m_health <= 0; }

  private:
    double m_health;
    double m_damage;
    double m_drained = 0;
};

// A health line's colour: red to 34, yellow to 85, green above.
[[nodiscard]] engine::Color healthColor(double health);

// The level text's y offset for its band: below 10, 10 to 99, 100 and more.
[[nodiscard]] float levelTextOffset(int level);

} // namespace battle_rules

} // namespace game
