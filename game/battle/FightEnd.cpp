/*
 * Takes a decided fight back to the home screen. A win waits for the experience award and then
 * either evolves the creature or calls fightFinished; a loss shows its banner and calls
 * fightFinished on a fixed delay. From there the button bar's slide leads into backHome, which
 * resets flags, walk and handler. The steps capture the Fight by reference and run under its
 * token, so the record must stay alive until the last of them is done.
 */
#include "game/battle/FightEnd.hpp"

#include "game/Game.hpp"
#include "game/battle/Battle.hpp"
#include "game/battle/BattleHud.hpp"
#include "game/battle/BattleWait.hpp"
#include "game/battle/Fight.hpp"
#include "game/battle/HomeAccess.hpp"
#include "game/battle/StageOf.hpp"
#include "game/home/ActiveSlot.hpp"

#include <algorithm>

namespace game {

namespace {

// Takes one point off and stops at zero, so a value of 0 stays 0 and 0.5 becomes 0.
void lowerSlotValue(ActiveSlot& slot, const SlotKeyTable& table)
{
    slot.set(table, std::max(0.0, slot.numberOf(table, 0) - 1));
}

} // namespace

void FightEnd::win(Fight& fight)
{
    m_hud.removeBattleHud(fight);
    m_battle.addExpForStage(getStageOf(m_battle.oppGlimmetName).value_or(""));
    // The listener has to remove itself, but its id is known only once registration returns. The
    // shared cell passes the id in, and 0 means not yet registered or already finished, so the
    // steps after the award start only once.
    auto waiting = std::make_shared<engine::ListenerId>(0);
    *waiting = m_game.engine.addEnterFrameListener(
        [this, &fight, waiting] {
            if (home_access::flags(m_game).isEXP || *waiting == 0) {
                return;
            }
            m_game.engine.removeEnterFrameListener(*waiting);
            *waiting = 0;
            turnSceneBack(fight);
            battleWait(m_game, fight, gateDelayMs, [this, &fight] {
                // Asked only now, after the award has saved its levels. With its default arguments
                // zentivolve takes over ending the battle, so fightFinished is called only in the
                // other branch.
                if (m_battle.canEvolve()) {
                    m_battle.zentivolve();
                } else {
                    fightFinished(fight);
                }
            });
        },
        fight.token());
}

void FightEnd::loss(Fight& fight)
{
    m_hud.removeBattleHud(fight);
    turnSceneBack(fight);
    // Both waits start together, so the banner appears after about 1000 ms and fightFinished runs
    // after about 4500 ms. The banner's own 4500 ms slide therefore lasts until about 5500 ms,
    // past the start of the way home.
    battleWait(m_game, fight, loseBannerDelayMs, [this, &fight] { loseBattle(fight); });
    battleWait(m_game, fight, lossEndMs, [this, &fight] {
        home_access::flags(m_game).isHurt = true;
        fightFinished(fight);
    });
}

// Undoes the quarter turn and the 1.4 scale given on entering the battle, using the position saved
// before that turn. Without a background nothing happens.
void FightEnd::moveBackgroundHome(Fight& fight)
{
    const auto& home = m_battle.positions;
    if (auto background = home_access::background(m_game)) {
        m_game.engine.transitions().to(background, {.time = homeMoveMs,
                                                    .x = home.homeBgX,
                                                    .y = home.homeBgY,
                                                    .rotation = 0.0f,
                                                    .xScale = 1.0f,
                                                    .yScale = 1.0f,
                                                    .scope = fight.token()});
    }
}

// An intermediate stop: the creature is turned upright at the middle of the screen, and
// fightFinished later moves it to its saved home place.
void FightEnd::turnSceneBack(Fight& fight)
{
    auto& engine = m_game.engine;
    moveBackgroundHome(fight);
    engine.transitions().to(home_access::petSprite(m_game), {.time = homeMoveMs,
                                                             .x = engine.display().contentWidth / 2,
                                                             .y = engine.display().contentHeight / 2,
                                                             .rotation = 0.0f,
                                                             .scope = fight.token()});
}

void FightEnd::loseBattle(Fight& fight)
{
    lowerSlotValue(home_access::slot(m_game), happinessKeys);
    home_access::flags(m_game).isHurt = true;
    auto banner = m_game.engine.display().newImageRect(nullptr, "MISCimages/youLose.png", 802, 102);
    banner->name = "youLose";
    banner->x = 1500;
    banner->y = 200;
    m_game.engine.transitions().to(
        banner,
        {.time = lossEndMs, .x = -1500.0f, .onComplete = [banner] { banner->removeSelf(); }, .scope = fight.token()});
}

void FightEnd::fightFinished(Fight& fight)
{
    auto& engine = m_game.engine;
    auto& flags = home_access::flags(m_game);
    lowerSlotValue(home_access::slot(m_game), hungerKeys);
    auto& pet = home_access::petSprite(m_game);
    // Relies on isHurt being set before the call, as loss does; after a win the flag still holds
    // whatever it was before.
    if (flags.isHurt) {
        home_access::play(pet, "wounded");
    }
    const auto& home = m_battle.positions;
    moveBackgroundHome(fight);
    engine.transitions().to(
        pet, {.time = homeMoveMs, .x = home.homePetX, .y = home.homePetY, .rotation = 0.0f, .scope = fight.token()});
    const auto bar = home_access::actionButtons(m_game);
    // The end of the bar's slide is what triggers backHome. With no bar there is no such callback,
    // so backHome is called directly, or the battle flags would stay set.
    if (!bar) {
        backHome(fight);
        return;
    }
    engine.transitions().to(bar, {.time = homeMoveMs,
                                  .x = home.homeBarX,
                                  .y = home.homeBarY,
                                  .onComplete = [this, &fight] { backHome(fight); },
                                  .scope = fight.token()});
}

void FightEnd::backHome(Fight& fight)
{
    auto& engine = m_game.engine;
    auto& flags = home_access::flags(m_game);
    auto& walk = home_access::walk(m_game);
    walk.walkDirection = WalkDirection::left;
    flags.isWalkPaused = false;
    flags.levelUpFlag = false;
    flags.isActivityRunning = false;
    // The walk count is put back only if one was saved; otherwise the current count stands.
    if (walk.savedWalkCount) {
        walk.walkCount = *walk.savedWalkCount;
    }
    flags.isInBattle = false;
    home_access::returnToIdle(m_game);
    home_access::resumeCareTimer(m_game);
    // The wounded sequence is started 100 ms after returnToIdle so that it comes last. The flag is
    // read when the timer fires, not when it is set up.
    battleTimer(m_game, fight, 100, [this] {
        if (home_access::flags(m_game).isHurt) {
            home_access::play(home_access::petSprite(m_game), "wounded");
        }
    });
    // Taken off and put back after 10 ms, so the button carries the handler exactly once.
    home_access::detachBattleHandler(m_game);
    battleTimer(m_game, fight, 10, [this] { home_access::attachBattleHandler(m_game); });

    // Anything other than true in the entry counts as not yet thanked. The entry is written before
    // the platform check, so on Android it is used up without an alert.
    if (home_access::slot(m_game).level() >= thankYouLevel &&
        m_game.flagStore.getNewNewSaveArray(thankYouEntry) != true) {
        m_game.flagStore.setNewNewSaveArray(thankYouEntry, true);
        if (!m_game.isAndroid()) {
            home_access::showInfoAlert(m_game, "If You Like KORVEX, Please Click On Ads!");
        }
    }
    if (auto background = home_access::background(m_game)) {
        background->x = engine.display().contentWidth / 2;
        background->y = engine.display().contentHeight / 2;
    }
}

} // namespace game
