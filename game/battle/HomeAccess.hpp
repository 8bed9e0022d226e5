#pragma once

// What growth, the battles and the activity menu use of the home screen and of pet care:
// its flags, handles, tables and helpers, gathered in one place so the battle code reads
// like the game's design and names nothing of how the home screen stores its state.

#include "engine/core/Scope.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "game/home/ActivityFlags.hpp"
#include "game/home/IdleWalkState.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ActiveSlot;
class CreatureSprites;
class Game;
class GrowthRules;
struct CreatureCatalogue;
struct HomeHooks;
struct LayoutTables;

namespace home_access {

[[nodiscard]] ActivityFlags& flags(Game& game);
[[nodiscard]] IdleWalkState& walk(Game& game);
[[nodiscard]] HomeHooks& hooks(Game& game);

// The home handles; petSprite is handed out by reference because the evolution scene and
// the hatch replace it.
[[nodiscard]] std::shared_ptr<engine::Sprite>& petSprite(Game& game);
[[nodiscard]] engine::DisplayPtr background(Game& game);
[[nodiscard]] engine::DisplayPtr actionButtons(Game& game);
[[nodiscard]] std::shared_ptr<engine::Image> battleButton(Game& game);
[[nodiscard]] std::vector<std::shared_ptr<engine::Sprite>>& poopSprites(Game& game);
[[nodiscard]] const std::string& fontName(Game& game);
[[nodiscard]] float battleHudOffset(Game& game);
// The lifetime of the home screen standing now.
[[nodiscard]] engine::ScopeToken homeScope(Game& game);

[[nodiscard]] ActiveSlot& slot(Game& game);
[[nodiscard]] const CreatureCatalogue& catalogue(Game& game);
[[nodiscard]] const LayoutTables& layout(Game& game);
[[nodiscard]] CreatureSprites& sprites(Game& game);
[[nodiscard]] GrowthRules& growth(Game& game);

// Layout look-ups with the values a key without an entry is drawn with.
[[nodiscard]] float creatureScale(Game& game, std::string_view key);
[[nodiscard]] float homeY(Game& game, std::string_view key);
[[nodiscard]] float battleX(Game& game, std::string_view key);

void returnToIdle(Game& game);
void clearHomeScreen(Game& game);
void showInfoAlert(Game& game, const std::string& message);
[[nodiscard]] bool getIsEgg(Game& game);
void setIsEgg(Game& game, bool egg);
[[nodiscard]] bool getIfLevelUp(Game& game);
void setIfLevelUp(Game& game, bool levelUp);

// Pet care: the care timer (both calls are safe with no timer armed) and the refusal.
void pauseCareTimer(Game& game);
void resumeCareTimer(Game& game);
void refuseAction(Game& game);

// The battle button's handler of the activity menu, taken off and put back by a battle's end.
void detachBattleHandler(Game& game);
void attachBattleHandler(Game& game);

// Small helpers shared by the screens here.
void play(const std::shared_ptr<engine::Sprite>& sprite, const std::string& sequence);

} // namespace home_access

} // namespace game
