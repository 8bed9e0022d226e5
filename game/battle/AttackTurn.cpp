/*
 * Plays one attack after another until a health bar is empty. attackFunction() winds up, launch()
 * sends the projectile, and checkFrame() watches it each frame for the dodge window and for the
 * moment it crosses the defender. From there resolve() either starts the damage drain or, after a
 * dodge, lets the projectile fly on to flightEnded(), which restores both sprites and passes the
 * turn. The state of one attack lives in m_attack, which is null between a hit or finished dodge
 * and the next attack, so callbacks test it before use. whoGoes names the attacker and must stay
 * unchanged until the damage has been worked out.
 */
#include "game/battle/AttackTurn.hpp"

#include "game/Game.hpp"
#include "game/battle/Battle.hpp"
#include "game/battle/BattleHud.hpp"
#include "game/battle/BattleTips.hpp"
#include "game/battle/BattleWait.hpp"
#include "game/battle/Fight.hpp"
#include "game/battle/FightEnd.hpp"
#include "game/battle/HomeAccess.hpp"
#include "game/battle/StageOf.hpp"
#include "game/home/GrowthRules.hpp"

#include <cmath>

namespace game {

namespace {

constexpr float kAllyY = 1060.0f;
constexpr float kDodgeShrink = 0.2f;
constexpr float kDodgeShift = 150.0f;

float towardZero(float scale, float by)
{
    return scale < 0 ? scale + by : scale - by;
}

float boundsWidth(const engine::DisplayObject& obj)
{
    const auto b = obj.contentBounds();
    return b.xMax - b.xMin;
}

float boundsHeight(const engine::DisplayObject& obj)
{
    const auto b = obj.contentBounds();
    return b.yMax - b.yMin;
}

} // namespace

AttackTurn::~AttackTurn()
{
    endAttack();
}

// May be called at any time, also with no attack under way. The listeners go before the state that
// holds their ids, and the tap target is held weakly because the sprite may already be gone.
// References into the attack are dead after this call.
void AttackTurn::endAttack()
{
    if (!m_attack) {
        return;
    }
    if (m_attack->frameListener != 0) {
        m_game.engine.removeEnterFrameListener(m_attack->frameListener);
    }
    if (auto target = m_attack->tapTarget.lock(); target && m_attack->tapListener != 0) {
        target->removeListener(m_attack->tapListener);
    }
    m_attack.reset();
}

// Speed is the base plus level times gain: a base of 10 with a gain of 2 makes 20 at level 5.
// firstTurnChosen keeps this to one call per fight; from then on the turns set whoGoes.
void AttackTurn::chooseFirstAttacker(Fight& fight)
{
    const auto& growth = home_access::growth(m_game);
    const double allySpeed =
        growth.getBaseStats(fight.allyKey).speed + fight.allyLevel * growth.getLevelGain(fight.allyKey).speed;
    const std::string& foeKey = m_battle.oppGlimmetName;
    const double foeSpeed = growth.getBaseStats(foeKey).speed + fight.foeLevel * growth.getLevelGain(foeKey).speed;
    m_battle.whoGoes = battle_rules::allyGoesFirst(allySpeed, foeSpeed) ? "ally" : "foe";
    fight.firstTurnChosen = true;
}

void AttackTurn::attackFunction(Fight& fight)
{
    endAttack();
    const auto& pet = home_access::petSprite(m_game);
    pet->x = home_access::battleX(m_game, fight.allyKey);
    pet->y = kAllyY;
    m_attack = std::make_unique<Attack>();
    // A dodge moves and shrinks the defender, so the values to restore are noted before anything
    // can change them. The ally's position is not noted, since flightEnded() works it out again
    // from battleX() and kAllyY.
    m_attack->foeX = fight.foeSprite->x;
    m_attack->foeY = fight.foeSprite->y;
    m_attack->allyXScale = pet->xScale;
    m_attack->allyYScale = pet->yScale;
    m_attack->foeXScale = fight.foeSprite->xScale;
    m_attack->foeYScale = fight.foeSprite->yScale;
    if (!fight.firstTurnChosen) {
        chooseFirstAttacker(fight);
    }
    m_attack->allyAttacks = m_battle.whoGoes == "ally";

    const bool energyBall = m_attack->allyAttacks && fight.allyKey == "iroNvaunt";
    home_access::play(m_attack->allyAttacks ? pet : fight.foeSprite, "attack");
    // The turn is already fixed in m_attack here, so launch() reads it from there after the wait:
    // 1100 ms for the energy ball, 1200 ms for other attacks.
    battleWait(m_game, fight, energyBall ? energyBallWindUpMs : windUpMs, [this, &fight] { launch(fight); });
}

void AttackTurn::launch(Fight& fight)
{
    Attack& attack = *m_attack;
    const auto pet = home_access::petSprite(m_game);
    const auto& foe = fight.foeSprite;
    home_access::play(attack.allyAttacks ? pet : foe, "standing");

    auto& display = m_game.engine.display();
    const bool energyBall = attack.allyAttacks && fight.allyKey == "iroNvaunt";
    attack.projectile = energyBall ? display.newImageRect(nullptr, "MISCimages/energyBall.png", 144, 144)
                                   : display.newImageRect(nullptr, "MISCimages/glimmetAttack.png", 150, 112);
    attack.projectile->name = "projectile";
    attack.projectile->xScale = attack.allyAttacks ? 1.2f : -1.2f;
    attack.projectile->yScale = 1.2f;
    attack.projectile->rotation = 90;

    // The target lies 100 beyond the defender's y, so the projectile crosses the defender while
    // still in flight and checkFrame() can see it happen.
    float targetX = 0;
    float targetY = 0;
    if (attack.allyAttacks) {
        attack.projectile->x = pet->x;
        attack.projectile->y = pet->y - boundsHeight(*pet) / 2;
        targetX = foe->x;
        targetY = foe->y - 100;
        const float w = boundsWidth(*foe);
        // The ally's projectile travels up the screen, towards smaller y, so the window lies below
        // the foe and is passed first. For a foe at y 300 with a width of 200 it runs from 450 to
        // 500.
        attack.window = {foe->y + w / 2 + 50, foe->y + w / 2 + 100};
    } else {
        attack.projectile->x = foe->x;
        attack.projectile->y = foe->y + boundsHeight(*foe) / 2;
        targetX = pet->x;
        targetY = pet->y + 100;
        const float w = boundsWidth(*pet);
        // The foe's projectile comes down, so this window lies above the ally. At y 1060 with a
        // width of 200 it runs from 810 to 910, twice the depth of the foe's window.
        attack.window = {pet->y - w / 2 - 150, pet->y - w / 2 - 50};
        // Every tap from the launch on counts, so the first one spends the try.
        attack.tapTarget = pet;
        attack.tapListener = pet->addTouchListener([this](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began) {
                onAllyTap();
            }
            return true;
        });
        battleTimer(m_game, fight, dodgeTipDelayMs, [this] {
            m_tips.show(BattleTips::dodgeTipEntry,
                        "Tap your Glimmet right before the enemy attack hits to dodge. One try per attack.");
        });
    }
    attack.flight =
        m_game.engine.transitions().to(attack.projectile, {.time = flightMs,
                                                           .x = targetX,
                                                           .y = targetY,
                                                           .onComplete = [this, &fight] { flightEnded(fight); },
                                                           .scope = fight.token()});
    // Registered after the flight has been created, and tied to the fight's token so that it
    // cannot run on into another fight.
    attack.frameListener = m_game.engine.addEnterFrameListener([this, &fight] { checkFrame(fight); }, fight.token());
}

void AttackTurn::checkFrame(Fight& fight)
{
    if (!m_attack || m_attack->resolved) {
        return;
    }
    Attack& attack = *m_attack;
    const float py = attack.projectile->y;
    if (attack.allyAttacks) {
        // The roll is repeated on each frame inside the window until it succeeds. The order of the
        // tests matters: no number is drawn outside the window or after a dodge.
        if (!attack.dodged && attack.window.contains(py) && foeDodgeRoll(getStageOf(m_battle.oppGlimmetName))) {
            attack.dodged = true;
            auto& foe = *fight.foeSprite;
            foe.xScale = towardZero(foe.xScale, kDodgeShrink);
            foe.yScale = towardZero(foe.yScale, kDodgeShrink);
            foe.translate(kDodgeShift, kDodgeShift);
        }
        // Smaller y means further up, so this is true once the projectile has passed the foe.
        // After a dodge the foe's y is 150 larger and the crossing comes sooner, but resolve()
        // then just marks the attack.
        if (py < fight.foeSprite->y) {
            resolve(fight);
        }
        return;
    }
    // Taps arrive between frames, so onAllyTap() goes by the state stored at the latest frame.
    attack.windowOpen = attack.window.contains(py);
    if (py > home_access::petSprite(m_game)->y) {
        resolve(fight);
    }
}

void AttackTurn::onAllyTap()
{
    if (!m_attack || m_attack->allyAttacks || m_attack->resolved) {
        return;
    }
    Attack& attack = *m_attack;
    // Counted before the window is tested, so a tap that comes too early uses up the try. With a
    // window of 810 to 910, a tap at 700 makes taps 1 and fails, and a second at 850 makes it 2
    // and is refused.
    ++attack.taps;
    if (attack.taps != 1 || !attack.windowOpen) {
        return;
    }
    attack.dodged = true;
    auto& pet = *home_access::petSprite(m_game);
    pet.xScale = towardZero(pet.xScale, kDodgeShrink);
    pet.yScale = towardZero(pet.yScale, kDodgeShrink);
    pet.translate(kDodgeShift, -kDodgeShift);
}

bool AttackTurn::foeDodgeRoll(std::optional<std::string_view> stageKey)
{
    auto& random = m_battle.random;
    // Frames that read the same clock value draw the same number, so several frames inside the
    // window do not add up to several independent chances.
    random.reseed(m_game.engine.clock().now());
    // The comparison is strict: a limit of 101 lets 1 to 100 through, which is 100 rolls in 1000.
    return random.uniform(1, 1000) < battle_rules::foeDodgeLimit(stageKey);
}

void AttackTurn::resolve(Fight& fight)
{
    Attack& attack = *m_attack;
    // Set first, so that further frames and taps leave this attack alone.
    attack.resolved = true;
    if (attack.dodged) {
        return; // the projectile flies on; its flight's end passes the turn
    }
    // On a hit the flight must not reach its end as well, or the turn would be passed there too.
    // The wounded animation is chosen before endAttack(), because attack refers to the object that
    // call destroys.
    attack.flight.cancel();
    attack.projectile->removeSelf();
    home_access::play(attack.allyAttacks ? fight.foeSprite : home_access::petSprite(m_game), "wounded");
    endAttack();
    applyHit(fight);
}

void AttackTurn::flightEnded(Fight& fight)
{
    if (!m_attack) {
        return;
    }
    if (!m_attack->resolved) {
        // The defender was never crossed (it moved away): the flight's end decides.
        resolve(fight);
        // A hit has cleared m_attack and started the drain, which passes the turn itself. After a
        // dodge m_attack is still set and the code below finishes the attack.
        if (!m_attack) {
            return;
        }
    }
    Attack& attack = *m_attack;
    attack.projectile->removeSelf();
    auto pet = home_access::petSprite(m_game);
    pet->x = home_access::battleX(m_game, fight.allyKey);
    pet->y = kAllyY;
    pet->xScale = attack.allyXScale;
    pet->yScale = attack.allyYScale;
    auto& foe = *fight.foeSprite;
    foe.x = attack.foeX;
    foe.y = attack.foeY;
    foe.xScale = attack.foeXScale;
    foe.yScale = attack.foeYScale;
    endAttack();
    // The next attack begins first, after 250 ms, and its usual wind-up ends at about 1450 ms.
    // Standing at 1500 ms therefore falls just after that launch and does not cut the attack
    // animation short.
    battleTimer(m_game, fight, standAfterDodgeMs, [this, &fight] {
        home_access::play(home_access::petSprite(m_game), "standing");
        home_access::play(fight.foeSprite, "standing");
    });
    battleTimer(m_game, fight, afterDodgeMs, [this, &fight] {
        m_battle.whoGoes = m_battle.whoGoes == "ally" ? "foe" : "ally";
        attackFunction(fight);
    });
}

int AttackTurn::damageNow(const Fight& fight) const
{
    const auto& growth = home_access::growth(m_game);
    // Both directions use the same "plimsa" base and gain; the sides differ by level, stage and
    // whose turn it is.
    return battle_rules::realDamage({.allyAttacks = m_battle.whoGoes == "ally",
                                     .allyLevel = fight.allyLevel,
                                     .foeLevel = fight.foeLevel,
                                     .shakePower = fight.shakePower,
                                     .allyStage = getStageOf(fight.allyKey),
                                     .foeStage = getStageOf(m_battle.oppGlimmetName),
                                     .base = growth.getBaseStats("plimsa"),
                                     .gain = growth.getLevelGain("plimsa")});
}

void AttackTurn::applyHit(Fight& fight)
{
    // whoGoes still names the attacker, so the ally's turn means that the foe loses health.
    const bool foeHit = m_battle.whoGoes == "ally";
    const int damage = damageNow(fight);
    auto& pet = *home_access::petSprite(m_game);
    pet.x = home_access::battleX(m_game, fight.allyKey);
    pet.y = kAllyY;
    const double health = foeHit ? fight.foeHealth : fight.allyHealth;
    drainStep(fight, std::make_shared<battle_rules::HealthDrain>(health, damage), foeHit);
}

// Calls itself again through a wait until the drain is over, drawing the bar after each step. The
// drain is shared so that it lives on in the waiting callback between frames.
void AttackTurn::drainStep(Fight& fight, const std::shared_ptr<battle_rules::HealthDrain>& drain, bool foeHit)
{
    // One step a frame: a 1 ms wait ends on the next frame.
    drain->step();
    (foeHit ? fight.foeHealth : fight.allyHealth) = drain->health();
    m_hud.drawHealth(fight, !foeHit);
    if (!drain->isOver()) {
        battleWait(m_game, fight, 1, [this, &fight, drain, foeHit] { drainStep(fight, drain, foeHit); });
        return;
    }
    if (drain->health() > 0) {
        // The side that was hit attacks next. This is set only after the drain, as foeHit was
        // taken from the old value.
        m_battle.whoGoes = foeHit ? "foe" : "ally";
        battleWait(m_game, fight, afterHitMs, [this, &fight] { attackFunction(fight); });
        return;
    }
    if (foeHit) {
        m_end.win(fight);
    } else {
        m_end.loss(fight);
    }
}

} // namespace game
