#pragma once

#include <cstdint>
#include <random>

namespace game {

// The battles' own generator. Every battle draw reseeds it from the clock in whole seconds
// just before drawing, so draws made within one clock second repeat; keeping it apart from
// the game's generator means those reseeds never disturb the game's other random draws.
class BattleRandom final {
  public:
    void reseed(std::int64_t clockSeconds) { m_engine.seed(static_cast<std::uint32_t>(clockSeconds)); }
    // A whole number in [low, high], both ends included.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

  private:
    std::mt19937 m_engine;
};

} // namespace game
