/*
 * Forwards the battle code's requests to the home screen, pet care and the activity menu, all
 * reached through Game. It keeps no state of its own, so each call sees what the home screen holds
 * at that moment. References give access to the live object, while handles returned by value are
 * copies: changing the object they point to works, but assigning to the handle does not replace
 * the home screen's own.
 */
#include "game/battle/HomeAccess.hpp"

#include "game/Game.hpp"
#include "game/activities/Activities.hpp"

namespace game::home_access {

ActivityFlags& flags(Game& game)
{
    return game.home.state.flags;
}
IdleWalkState& walk(Game& game)
{
    return game.home.state.walk;
}
HomeHooks& hooks(Game& game)
{
    return game.home.hooks;
}

// The reference is to the handle itself, so assigning through it swaps the creature for the whole
// home screen. Code that keeps the reference sees the new sprite after a swap.
std::shared_ptr<engine::Sprite>& petSprite(Game& game)
{
    return game.home.petSprite;
}
engine::DisplayPtr background(Game& game)
{
    return game.home.state.background;
}
engine::DisplayPtr actionButtons(Game& game)
{
    return game.home.actionButtons;
}
std::shared_ptr<engine::Image> battleButton(Game& game)
{
    return game.home.battleButtonTouch;
}
// The live list: whoever removes the sprites from the display must also clear it, as the battle
// entry does, or it keeps handles to removed objects.
std::vector<std::shared_ptr<engine::Sprite>>& poopSprites(Game& game)
{
    return game.home.state.poopSprites;
}
const std::string& fontName(Game& game)
{
    return game.home.fontName;
}
float battleHudOffset(Game& game)
{
    return game.home.state.battleHudOffset;
}
engine::ScopeToken homeScope(Game& game)
{
    return game.home.scope();
}

ActiveSlot& slot(Game& game)
{
    return game.home.slot;
}
const CreatureCatalogue& catalogue(Game& game)
{
    return game.home.catalogue;
}
const LayoutTables& layout(Game& game)
{
    return game.home.state.layout;
}
CreatureSprites& sprites(Game& game)
{
    return game.home.sprites;
}
GrowthRules& growth(Game& game)
{
    return game.home.growth;
}

float creatureScale(Game& game, std::string_view key)
{
    return game.home.creatureScaleOf(key);
}
float homeY(Game& game, std::string_view key)
{
    return game.home.homeYOf(key);
}

float battleX(Game& game, std::string_view key)
{
    // Eggs have no battle place (they never fight); anything without one stands mid-floor.
    constexpr double kNoBattleX = 150.0;
    return static_cast<float>(game.home.state.layout.getXOppLocation(key).value_or(kNoBattleX));
}

void returnToIdle(Game& game)
{
    game.home.returnToIdle();
}
void clearHomeScreen(Game& game)
{
    game.home.clearHomeScreen();
}
void showInfoAlert(Game& game, const std::string& message)
{
    game.home.showInfoAlert(message);
}
bool getIsEgg(Game& game)
{
    return game.home.getIsEgg();
}
void setIsEgg(Game& game, bool egg)
{
    game.home.setIsEgg(egg);
}
bool getIfLevelUp(Game& game)
{
    return game.home.getIfLevelUp();
}
void setIfLevelUp(Game& game, bool levelUp)
{
    game.home.setIfLevelUp(levelUp);
}

void pauseCareTimer(Game& game)
{
    game.care.pauseCareTimer();
}
void resumeCareTimer(Game& game)
{
    game.care.resumeCareTimer();
}
void refuseAction(Game& game)
{
    game.care.refuseAction();
}

void detachBattleHandler(Game& game)
{
    game.activities.menu.detachBattleHandler();
}
void attachBattleHandler(Game& game)
{
    game.activities.menu.attachBattleHandler();
}

// Does nothing without a sprite, so callers need not check the handle first. The sequence is
// chosen before playback starts, so the new one is what plays.
void play(const std::shared_ptr<engine::Sprite>& sprite, const std::string& sequence)
{
    if (sprite) {
        sprite->setSequence(sequence);
        sprite->play();
    }
}

} // namespace game::home_access
