#include "game/battle/BattleWait.hpp"

#include "game/Game.hpp"
#include "game/battle/Fight.hpp"
#include "game/battle/HomeAccess.hpp"

namespace game {

void battleWait(Game& game, const Fight& fight, double ms, std::function<void()> then)
{
    const auto& pet = home_access::petSprite(game);
    if (!pet || pet->isRemoved()) {
        // Without a creature to hang the wait on, a timer keeps the fight going.
        battleTimer(game, fight, ms, std::move(then));
        return;
    }
    game.engine.transitions().to(pet, {.time = ms, .onComplete = std::move(then), .scope = fight.token()});
}

void battleTimer(Game& game, const Fight& fight, double ms, std::function<void()> then)
{
    game.engine.timers().performWithDelay(ms, std::move(then), 1, fight.token());
}

} // namespace game
