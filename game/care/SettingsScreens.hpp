#pragma once

#include "engine/core/Scope.hpp"
#include "game/care/ColourStrip.hpp"
#include "game/care/FileSaves.hpp"
#include "game/care/HelpScreen.hpp"
#include "game/care/PetChooser.hpp"
#include "game/care/SettingsFlash.hpp"
#include "game/care/SettingsMenu.hpp"
#include "game/care/SoundSwitch.hpp"

#include <functional>

namespace game {

class Game;

// The settings reached from the stats card's gear: the list with the four file saves, the
// background and button-colour strips, the sound switch, the new-creature chooser and the
// how-to-play help. What other subsystems call of it is the three entries below.
class SettingsScreens final {
  public:
    // Needs the home screen and the care code made first: it takes the gear's call point
    // and adds its own state to the build's care statements.
    explicit SettingsScreens(Game& game);
    ~SettingsScreens();
    SettingsScreens(const SettingsScreens&) = delete;
    SettingsScreens& operator=(const SettingsScreens&) = delete;

    // `settingsMenu`: builds and shows the list (the gear, and the Back of both strips).
    void settingsMenu() { menu.settingsMenu(); }
    // `showPetChooser`: the new-creature chooser for the active slot.
    void showPetChooser() { chooser.showPetChooser(); }
    // `showNotificationtime`: the how-to-play help screen.
    void showNotificationtime() { help.showNotificationtime(); }
    void showChangeBgMenu() { backgrounds.show(); }
    void showButtonMenu() { buttons.show(); }

    // True once a confirmed delete opened the chooser (it then has no Back); every opening
    // of the list sets it false.
    bool hasBeenDeleted = false;
    // The slot the chooser's Back makes active again: the active slot at each home-screen
    // build, and the slot a file-save row switched away from.
    int chooserReturnSlot = 1;

    // Waits that belong to one visit of the settings (the light and the late clears of
    // the menu flag after it): a new opening of the list ends the last visit's.
    [[nodiscard]] engine::ScopeToken visitToken() const { return m_visit.token(); }
    void startVisit() { m_visit.renew(); }

    // The active slot's creature takes the place of the one on the home screen, standing
    // at home; hurt and sick stay with the creature that was there.
    void replacePetSprite();

    SettingsFlash flash;
    SettingsMenu menu;
    FileSaves fileSaves;
    ColourStrip backgrounds;
    ColourStrip buttons;
    SoundSwitch soundSwitch;
    PetChooser chooser;
    HelpScreen help;

  private:
    // The build's care statements, then this state.
    void declareSettingsState();
    Game& m_game;
    std::function<void()> m_careDeclare;
    engine::Scope m_visit;
};

} // namespace game
