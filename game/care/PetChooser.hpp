#pragma once

#include "engine/core/Scope.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/ui/ScrollView.hpp"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

class Game;
class SettingsScreens;

// One line of the chooser: the creature written, its picture (an egg image, or the
// creature's sprite when empty), the label shown on Android and the picture's scale.
struct ChooserLine {
    std::string_view creatureKey;
    std::string_view eggImage;
    std::string_view label;
    float pictureScale = 1.5f;
    float labelSize = 50.0f;
    bool youngForm = false;
};
[[nodiscard]] std::span<const ChooserLine> chooserLines();

// The new-creature chooser: a sideways list of six eggs and eight young forms for an
// empty file save. A touched line is written into the slot; a beam drops and widens over
// the screen and the new creature stands at home at level 5 with full health. Opened from
// an empty slot's row it has a Back; opened by a delete it has none.
class PetChooser final {
  public:
    static constexpr float viewWidth = 590.0f;
    static constexpr float viewHeight = 738.0f;
    static constexpr float scrollWidth = 8940.0f;
    static constexpr float scrollHeight = 960.0f;
    static constexpr float firstLineX = 300.0f;
    static constexpr float lineSpacing = 640.0f;
    static constexpr float pictureY = 400.0f;
    static constexpr float labelY = 650.0f;
    static constexpr int newLevel = 5;

    PetChooser(Game& game, SettingsScreens& screens) : m_game(game), m_screens(screens) {}

    // `showPetChooser`: opens the chooser for the active slot.
    void showPetChooser();
    // `removePetChooser`: every object of the chooser; its opening stops.
    void removePetChooser();

    [[nodiscard]] bool isShown() const { return m_view && !m_view->isRemoved(); }
    // The slot the chooser was opened for: every write of a pick and of Back goes there.
    [[nodiscard]] int slot() const { return m_slot; }

  private:
    void buildLine(int line);
    void onLineRelease(int line);
    void playChoiceBeam();
    void applyPetChoice();
    void onChooserBack();
    void opened();
    Game& m_game;
    SettingsScreens& m_screens;
    std::shared_ptr<engine::ScrollView> m_view;
    std::shared_ptr<engine::Image> m_title;
    std::shared_ptr<engine::Image> m_backButton;
    std::shared_ptr<engine::Rect> m_opening;
    std::vector<engine::DisplayPtr> m_pictures;
    int m_slot = 1;
    int m_beamCalls = 0;
    bool m_picked = false;
    // The chooser's objects and opening; the beam belongs to the visit, as it outlives them.
    engine::Scope m_chooser;
};

} // namespace game
