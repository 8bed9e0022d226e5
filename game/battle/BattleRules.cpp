/*
 * Turns shake counts, stages, levels and stat records into the numbers a fight runs on, from hit
 * damage to line colours. The stage lookups go through stageSlot into tables of six, and
 * realDamage combines the stage factors with powerMultiplier. Apart from HealthDrain and the
 * generator passed to pickOppLevel, nothing here keeps state.
 */
#include "game/battle/BattleRules.hpp"

#include "game/battle/BattleRandom.hpp"
#include "game/battle/StageOf.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::battle_rules {

namespace {

// A missing or unknown stage falls back to slot 0. The result indexes the six-entry tables
// unchecked, so a known stage must have an index from 0 to 5.
std::size_t stageSlot(std::optional<std::string_view> stageKey)
{
    const auto index = stageKey ? stageIndexOf(*stageKey) : std::nullopt;
    return static_cast<std::size_t>(index.value_or(0));
}

constexpr std::array<double, 6> kStageFactor = {2.3, 2.5, 3, 3.5, 4, 4.5};
constexpr std::array<int, 6> kDodgeLimit = {100, 150, 200, 250, 300, 350};
constexpr std::array<std::pair<int, int>, 6> kOpponentRange = {
    {{1, 11}, {1, 11}, {6, 41}, {12, 41}, {12, 41}, {35, 41}}};

} // namespace

int powerForShakes(int shakeCount)
{
    // Thresholds are tested from the top down, so the first match is the highest one earned: 13
    // shakes give 60.
    if (shakeCount >= 18) {
        return 100;
    }
    if (shakeCount >= 14) {
        return 80;
    }
    if (shakeCount >= 11) {
        return 60;
    }
    if (shakeCount >= 8) {
        return 40;
    }
    if (shakeCount >= 5) {
        return 20;
    }
    return 10;
}

double powerMultiplier(int power)
{
    switch (power) {
    case 20:
        return 1.2;
    case 40:
        return 1.6;
    case 60:
        return 2;
    case 80:
        return 2.2;
    case 100:
        return 2.5;
    default:
        return 1;
    }
}

double stageFactor(std::optional<std::string_view> stageKey)
{
    return kStageFactor[stageSlot(stageKey)];
}

int foeDodgeLimit(std::optional<std::string_view> stageKey)
{
    return kDodgeLimit[stageSlot(stageKey)];
}

std::pair<int, int> opponentRange(std::optional<std::string_view> ownStage)
{
    return kOpponentRange[stageSlot(ownStage)];
}

int pickOppLevel(int allyLevel, BattleRandom& random)
{
    if (allyLevel <= 1) {
        return 1;
    }
    if (allyLevel == 2) {
        return 2;
    }
    // The early returns keep the lower bound at 1 or more: level 3 draws from 1 to 4, while level
    // 2 would have started at 0.
    return random.uniform(allyLevel - 2, allyLevel + 1);
}

// With level 10 on both sides, base power, defence and HP of 10, zero gains, shake power 10 and no
// stages, the ally's hit is 10 x 2.3 x 23 / 115 / 23 x 170 = 34. The shake multiplier enters only
// the ally's power.
int realDamage(const DamageInput& in)
{
    const statRecord& b = in.base;
    const statRecord& g = in.gain;
    const double fa = stageFactor(in.allyStage);
    const double ff = stageFactor(in.foeStage);
    const auto isLate = [](std::optional<std::string_view> stage) {
        const auto index = stage ? stageIndexOf(*stage) : std::nullopt;
        return index && *index >= 3;
    };
    // One late stage on either side is enough to double both defences, which halves the damage
    // before the minimum applies.
    const double k = isLate(in.allyStage) || isLate(in.foeStage) ? 10 : 5;

    const double allyPower = (b.power + in.allyLevel * g.power) * powerMultiplier(in.shakePower) * fa;
    const double foePower = (b.power + in.foeLevel * g.power) * ff;
    const double allyDefence = (b.defence + in.allyLevel * g.defence) * fa * k;
    const double foeDefence = (b.defence + in.foeLevel * g.defence) * ff * k;
    const double allyHP = (b.HP + in.allyLevel * g.HP) * fa;
    const double foeHP = (b.HP + in.foeLevel * g.HP) * ff;

    double damage = 0;
    if (in.allyAttacks) {
        damage = in.allyLevel * fa * allyPower / foeDefence / foeHP * fullHealth;
    } else {
        damage = in.foeLevel * ff * foePower / allyDefence / allyHP * fullHealth;
    }
    // A broken stat record (zero defence or HP) must not turn into an endless drain.
    if (!std::isfinite(damage)) {
        damage = fullHealth;
    }
    const int rounded = static_cast<int>(std::floor(damage + 0.5));
    return std::max(rounded, minimumDamage);
}

bool HealthDrain::step()
{
    if (isOver()) {
        return false;
    }
    // Health stops at 0, but the drained total counts whole steps: damage of 25 ends after 12
    // steps, at 25.5.
    m_health = std::max(0.0, m_health - drainPerStep);
    m_drained += drainPerStep;
    return true;
}

engine::Color healthColor(double health)
{
    if (health <= 34) {
        return {1, 0, 0, 1};
    }
    if (health <= 85) {
        return {1, 1, 0, 1};
    }
    return {0, 1, 0, 1};
}

float levelTextOffset(int level)
{
    if (level < 10) {
        return 0;
    }
    if (level < 100) {
        return 20;
    }
    return 40;
}

} // namespace game::battle_rules
