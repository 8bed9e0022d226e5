/*
 * Starts an offline fight in two stages. enterOfflineBattle clears the home screen, turns the
 * scene and creates the Fight record; when the creature has finished turning, offlineBattle draws
 * the opponent, fills the record and builds the display. Control then passes to the shake phase
 * and from there to the attacks. The stages share m_fight, whose token ties the entry's animations
 * and waits to this one fight.
 */
#include "game/battle/OfflineBattle.hpp"

#include "game/Game.hpp"
#include "game/battle/Battle.hpp"
#include "game/battle/BattleRules.hpp"
#include "game/battle/BattleWait.hpp"
#include "game/battle/Fight.hpp"
#include "game/battle/HomeAccess.hpp"
#include "game/battle/StageOf.hpp"
#include "game/home/ActiveSlot.hpp"
#include "game/home/CreatureCatalogue.hpp"
#include "game/home/CreatureSprites.hpp"

namespace game {

// end keeps a reference to this object's hud, so an OfflineBattle must stay where it was built; in
// a moved one, end would still refer to the old hud.
OfflineBattle::OfflineBattle(Game& game, Battle& battle)
    : m_game(game), m_battle(battle), tips(game), hud(game), end(game, battle, hud),
      attack(game, battle, hud, tips, end), shake(game, tips)
{
}

// Defined here because deleting the Fight held by m_fight needs its complete type, which this file
// includes.
OfflineBattle::~OfflineBattle() = default;

bool OfflineBattle::enterOfflineBattle()
{
    auto& pet = home_access::petSprite(m_game);
    if (!pet) {
        m_game.print("no creature on the home screen to fight with");
        // Releases the activity lock, since no fight will follow to clear it. The result is true
        // here as well, so it does not tell a caller whether a fight began.
        home_access::flags(m_game).isActivityRunning = false;
        return true;
    }
    auto& flags = home_access::flags(m_game);
    auto& transitions = m_game.engine.transitions();
    flags.isInBattle = true;
    home_access::walk(m_game).walkDirection = WalkDirection::none;
    flags.isWalkPaused = true;
    // The saved count stays: the next home-screen build draws the droppings again.
    auto& poops = home_access::poopSprites(m_game);
    for (const auto& poop : poops) {
        poop->removeSelf();
    }
    poops.clear();
    // A creature walking the other way is mirrored by a negative scale. Making it positive before
    // the turn gives every fight the same facing, which the opponent's mirrored sprite is set
    // against.
    if (pet->xScale < 0) {
        pet->xScale = -pet->xScale;
    }
    // Has to come before the transitions below, which move the background, bar and creature away
    // from the places being saved.
    m_battle.saveHomePositions();

    // The fight's record is made now, so that the entry's waits already belong to it.
    m_fight = std::make_unique<Fight>();
    // The callbacks below hold this reference, so they must run only under the fight's own token;
    // a later entry replaces the record and leaves the reference dangling.
    Fight& fight = *m_fight;
    fight.allyKey = home_access::slot(m_game).creatureKey();
    if (auto background = home_access::background(m_game)) {
        transitions.to(background, {.time = turnMs,
                                    .x = background->x + 200,
                                    .rotation = 90.0f,
                                    .xScale = 1.4f,
                                    .yScale = 1.4f,
                                    .scope = fight.token()});
    }
    if (auto bar = home_access::actionButtons(m_game)) {
        transitions.to(bar, {.time = barDropMs, .y = bar->y + 300, .scope = fight.token()});
    }
    transitions.to(pet, {.time = turnMs,
                         .x = home_access::battleX(m_game, fight.allyKey),
                         .y = allyY,
                         .rotation = 90.0f,
                         .onComplete =
                             [this, &fight] {
                                 // The two waits run one after the other, so the fight opens about
                                 // 600 ms after the turn ends.
                                 battleWait(m_game, fight, 100, [this, &fight] {
                                     battleWait(m_game, fight, 500, [this] { offlineBattle(); });
                                 });
                             },
                         .scope = fight.token()});
    return true;
}

void OfflineBattle::offlineBattle()
{
    auto& flags = home_access::flags(m_game);
    flags.isActivityRunning = true;
    flags.isInBattle = true;
    // Entering through enterOfflineBattle has already made the record; this covers a direct call,
    // which would otherwise have no fight to fill.
    if (!m_fight) {
        m_fight = std::make_unique<Fight>();
        m_fight->allyKey = home_access::slot(m_game).creatureKey();
    }
    Fight& fight = *m_fight;
    // Set anew for each fight, because the stored function refers to this particular record.
    m_battle.fightFinished = [this, &fight] { end.fightFinished(fight); };

    fight.t = home_access::battleHudOffset(m_game) - 200.0f;
    // The order matters: drawOpponent reseeds the generator that pickOppLevel then draws from, and
    // the own level must be read before the opponent's is derived from it. The display is built
    // further down, once levels and health are set.
    fight.foeSprite = drawOpponent();
    fight.allyLevel = home_access::slot(m_game).level();
    fight.foeLevel = pickOppLevel(fight.allyLevel);
    fight.allyHealth = battle_rules::fullHealth;
    fight.foeHealth = battle_rules::fullHealth;
    fight.shakePower = battle_rules::powerForShakes(0);
    fight.firstTurnChosen = false;
    home_access::pauseCareTimer(m_game);
    hud.build(fight);
    shake.makeObjects(fight);

    battleTimer(m_game, fight, 10, [this, &fight] { hud.fillHealthLines(fight); });
    // The attacks are handed over as the shake's continuation, so the first one waits until the
    // shake phase calls it.
    battleWait(m_game, fight, 1000,
               [this, &fight] { shake.run(fight, [this, &fight] { attack.attackFunction(fight); }); });
}

std::shared_ptr<engine::Sprite> OfflineBattle::drawOpponent()
{
    const auto [low, high] = battle_rules::opponentRange(getStageOf(home_access::slot(m_game).creatureKey()));
    auto& random = m_battle.random;
    random.reseed(m_game.engine.clock().now());
    const int index = random.uniform(low, high);
    const auto key = home_access::catalogue(m_game).creatureByGrowth(index).value_or("nocthrell");
    // Kept in Battle because FightEnd::win later takes the award's label from this opponent's
    // stage.
    m_battle.oppGlimmetName = std::string(key);

    const float scale = home_access::creatureScale(m_game, key);
    // The same offset as fight.t, and the two must stay equal for the sprite to line up with the
    // rest of the opponent's side. An offset of 50 gives t = -150 and places the sprite at y =
    // 130.
    const float t = home_access::battleHudOffset(m_game) - 200.0f;
    auto foe =
        home_access::sprites(m_game).newCreatureSprite(key, home_access::battleX(m_game, key), -20 - t, scale, scale);
    foe->name = "foeSprite";
    foe->rotation = 90;
    foe->xScale = -foe->xScale; // faces the own creature
    return foe;
}

int OfflineBattle::pickOppLevel(int allyLevel)
{
    // Follows the opponent draw's reseed, so a fight in the same clock second repeats.
    return battle_rules::pickOppLevel(allyLevel, m_battle.random);
}

} // namespace game
