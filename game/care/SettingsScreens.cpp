#include "game/care/SettingsScreens.hpp"

#include "game/Game.hpp"

namespace game {

SettingsScreens::SettingsScreens(Game& game)
    : flash(game), menu(game, *this), fileSaves(game, *this), backgrounds(game, *this, ColourStrip::Kind::backgrounds),
      buttons(game, *this, ColourStrip::Kind::buttonSets), soundSwitch(game), chooser(game, *this), help(game),
      m_game(game)
{
    game.care.settingsMenu = [this] { settingsMenu(); };
    // The care code owns the build's "declare care state" statement; this state is
    // declared with it, right after.
    m_careDeclare = game.home.hooks.declareCareState;
    game.home.hooks.declareCareState = [this] {
        if (m_careDeclare) {
            m_careDeclare();
        }
        declareSettingsState();
    };
}

SettingsScreens::~SettingsScreens()
{
    m_game.care.settingsMenu = nullptr;
    m_game.home.hooks.declareCareState = m_careDeclare;
}

void SettingsScreens::replacePetSprite()
{
    auto& home = m_game.home;
    if (home.petSprite) {
        home.petSprite->removeSelf();
    }
    const std::string key = home.slot.creatureKey();
    const float scale = home.creatureScaleOf(key);
    home.petSprite = home.newPetSprite(engine::Display::contentWidth / 2, home.homeYOf(key), scale, scale);
    home.petSprite->name = "petSprite";
    // Only the medical button clears these, and the new creature was never in the last
    // one's fight or on its floor.
    home.state.flags.isHurt = false;
    home.state.flags.isSick = false;
}

void SettingsScreens::declareSettingsState()
{
    chooserReturnSlot = m_game.home.slot.number();
}

} // namespace game
