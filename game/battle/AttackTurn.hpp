#pragma once

#include "engine/anim/Transitions.hpp"
#include "engine/core/ListenerId.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "game/battle/BattleRules.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace game {

class Battle;
class BattleHud;
class BattleTips;
class FightEnd;
class Game;
struct Fight;

// The fight's attacks: a wind-up, a projectile flying from the attacker to the defender, a
// chance to dodge it (the player's tap inside the window, the computer's roll), and on a hit
// the damage drained from the defender's bar. The sides alternate until a bar is empty.
class AttackTurn final {
  public:
    AttackTurn(Game& game, Battle& battle, BattleHud& hud, BattleTips& tips, FightEnd& end)
        : m_game(game), m_battle(battle), m_hud(hud), m_tips(tips), m_end(end)
    {
    }
    ~AttackTurn();

    // One attack for the side in whoGoes (the first call picks the faster side).
    void attackFunction(Fight& fight);
    // The hit's damage for the side in whoGoes, its drain, then the next attack or the end.
    void applyHit(Fight& fight);
    // The computer's dodge: a roll of 1..1000 below its stage's limit, reseeded by the second.
    bool foeDodgeRoll(std::optional<std::string_view> stageKey);
    // The damage the side in whoGoes deals now.
    [[nodiscard]] int damageNow(const Fight& fight) const;

    // The dodge window, fixed at the launch, and whether it was open at the latest frame.
    struct Window {
        float low = 0.0f;
        float high = 0.0f;
        [[nodiscard]] bool contains(float y) const { return y > low && y < high; }
    };

    // The attack under way.
    struct Attack {
        bool allyAttacks = true;
        std::shared_ptr<engine::Image> projectile;
        engine::TransitionHandle flight;
        Window window;
        bool windowOpen = false;
        int taps = 0;
        bool dodged = false;
        bool resolved = false;
        float foeX = 0, foeY = 0;
        float allyXScale = 1, allyYScale = 1, foeXScale = 1, foeYScale = 1;
        engine::ListenerId frameListener = 0;
        engine::ListenerId tapListener = 0;
        std::weak_ptr<engine::Sprite> tapTarget;
    };
    [[nodiscard]] const Attack* current() const { return m_attack.get(); }

    static constexpr double windUpMs = 1200.0;
    static constexpr double energyBallWindUpMs = 1100.0;
    static constexpr double flightMs = 1000.0;
    static constexpr double dodgeTipDelayMs = 700.0;
    static constexpr double afterHitMs = 500.0;
    static constexpr double afterDodgeMs = 250.0;
    static constexpr double standAfterDodgeMs = 1500.0;

  private:
    void chooseFirstAttacker(Fight& fight);
    void launch(Fight& fight);
    void checkFrame(Fight& fight);
    void onAllyTap();
    void resolve(Fight& fight);
    void flightEnded(Fight& fight);
    void endAttack();
    void drainStep(Fight& fight, const std::shared_ptr<battle_rules::HealthDrain>& drain, bool foeHit);

    Game& m_game;
    Battle& m_battle;
    BattleHud& m_hud;
    BattleTips& m_tips;
    FightEnd& m_end;
    std::unique_ptr<Attack> m_attack;
};

} // namespace game
