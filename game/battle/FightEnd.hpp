#pragma once

namespace game {

class Battle;
class BattleHud;
class Game;
struct Fight;

// The end of an offline fight: a win awards experience and may evolve the creature, a loss
// costs happiness and leaves it hurt; either way `fightFinished` lowers its fullness, turns
// the scene back home, clears the fight's flags and gives the battle button back.
class FightEnd final {
  public:
    FightEnd(Game& game, Battle& battle, BattleHud& hud) : m_game(game), m_battle(battle), m_hud(hud) {}

    void win(Fight& fight);
    void loss(Fight& fight);
    void fightFinished(Fight& fight);
    void turnSceneBack(Fight& fight);
    void loseBattle(Fight& fight);

    static constexpr double gateDelayMs = 1500.0;
    static constexpr double loseBannerDelayMs = 1000.0;
    static constexpr double lossEndMs = 4500.0;
    static constexpr double homeMoveMs = 1000.0;
    static constexpr int thankYouLevel = 15;
    static constexpr int thankYouEntry = 18;

  private:
    void moveBackgroundHome(Fight& fight);
    void backHome(Fight& fight);
    Game& m_game;
    Battle& m_battle;
    BattleHud& m_hud;
};

} // namespace game
