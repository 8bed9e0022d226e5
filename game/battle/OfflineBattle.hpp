#pragma once

#include "engine/display/Sprite.hpp"
#include "game/battle/AttackTurn.hpp"
#include "game/battle/BattleHud.hpp"
#include "game/battle/BattleTips.hpp"
#include "game/battle/FightEnd.hpp"
#include "game/battle/ShakePhase.hpp"

#include <memory>

namespace game {

class Battle;
class Game;
struct Fight;

// The fight against a computer opponent chosen by the creature's stage: the scene turned
// by 90 degrees, the opponent and the heads-up display, the shake phase, the attacks and
// the end of the fight.
class OfflineBattle final {
  public:
    OfflineBattle(Game& game, Battle& battle);
    ~OfflineBattle();

    // The only way into the fight: turns the scene and starts it. Returns true at once.
    bool enterOfflineBattle();
    // The fight itself, once the scene has turned.
    void offlineBattle();
    // Draws the opponent for the creature's stage and builds its sprite; sets oppGlimmetName.
    std::shared_ptr<engine::Sprite> drawOpponent();
    // The opponent's level from the own level (after the draw's reseed).
    int pickOppLevel(int allyLevel);

    // The fight under way (or the last one); nullptr before the first.
    [[nodiscard]] Fight* fight() { return m_fight.get(); }

    static constexpr double turnMs = 500.0;
    static constexpr double barDropMs = 200.0;
    static constexpr float allyY = 1060.0f;

  private:
    Game& m_game;
    Battle& m_battle;
    std::unique_ptr<Fight> m_fight;

  public:
    BattleTips tips;
    BattleHud hud;
    FightEnd end;
    AttackTurn attack;
    ShakePhase shake;
};

} // namespace game
