/*
 * Ties growth, evolution, the egg, the advert notice and the offline battle to the home screen.
 * Construction installs callbacks that the home-screen code can call without knowing this class,
 * and the remaining methods answer from the active slot as it stands at the time of the call.
 */
#include "game/battle/Battle.hpp"

#include "game/Game.hpp"
#include "game/battle/EvolutionGate.hpp"
#include "game/battle/HomeAccess.hpp"
#include "game/home/ActiveSlot.hpp"
#include "game/home/HomeHooks.hpp"

namespace game {

Battle::Battle(Game& game) : award(game), evolution(game), egg(game), advert(game), offline(game, *this), m_game(game)
{
    // The hooks capture this, so they are valid only while this object lives; that also fits its
    // being non-copyable.
    installHomeHooks();
}

void Battle::installHomeHooks()
{
    auto& hooks = home_access::hooks(m_game);
    hooks.startEggHatch = [this] { startEggHatch(); };
    hooks.returnHighestLevel = [this] { returnHighestLevel(); };
    hooks.saveHomePositions = [this] { saveHomePositions(); };
    hooks.forgetOpponent = [this] { oppGlimmetName.clear(); };
}

std::optional<std::string_view> Battle::getPetStage() const
{
    return getStageOf(home_access::slot(m_game).creatureKey());
}

bool Battle::canEvolve() const
{
    auto& slot = home_access::slot(m_game);
    const std::string key = slot.creatureKey();
    return canEvolveWith(getStageOf(key), slot.level(), key, home_access::getIfLevelUp(m_game));
}

// An object that does not exist leaves its earlier stored position untouched, so a partly built
// home screen does not overwrite it with zeros.
void Battle::saveHomePositions()
{
    const auto keep = [](const engine::DisplayPtr& obj, float& x, float& y) {
        if (obj) {
            x = obj->x;
            y = obj->y;
        }
    };
    keep(home_access::background(m_game), positions.homeBgX, positions.homeBgY);
    keep(home_access::actionButtons(m_game), positions.homeBarX, positions.homeBarY);
    keep(home_access::petSprite(m_game), positions.homePetX, positions.homePetY);
}

} // namespace game
