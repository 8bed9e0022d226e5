#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

class Game;
class SettingsScreens;

// One write of the pet save record.
struct SaveWrite {
    std::string key;
    nlohmann::json value;
    bool operator==(const SaveWrite&) const = default;
};

// The file saves of the settings list: making another slot the active one behind the
// light, and deleting a slot after the player has confirmed it.
class FileSaves final {
  public:
    static constexpr double lateMenuClearMs = 1500.0;

    FileSaves(Game& game, SettingsScreens& screens) : m_game(game), m_screens(screens) {}

    // `switchFileSave`: applies the slot that "save" names now, at the light's peak.
    void switchFileSave();
    // The delete icon of a slot row: asks first; "Delete" clears the slot and opens the
    // chooser without its Back, any other answer leaves the list as it was.
    void confirmDelete(int slot);

    // What a confirmed delete of a slot writes, in order: the active slot, then the slot's
    // creature (emptied) and its counters. Its experience and health entry stay.
    [[nodiscard]] static std::vector<SaveWrite> deleteWrites(int slot);
    [[nodiscard]] static std::string deleteQuestion(int slot);

  private:
    void deleteSlot(int slot);
    Game& m_game;
    SettingsScreens& m_screens;
};

} // namespace game
