#pragma once

#include "engine/core/Scope.hpp"
#include "engine/display/Shapes.hpp"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace game {

class Game;
class SettingsScreens;

// One choice of a strip: its label (a string-table number), the picture shown and what a
// pick saves (a background path, or a button colour name).
struct StripChoice {
    int label = 0;
    std::string_view picture;
    std::string_view value;
};

// The ten backgrounds and the six button sets, in their order in the strip.
[[nodiscard]] std::span<const StripChoice> backgroundChoices();
[[nodiscard]] std::span<const StripChoice> buttonSetChoices();

// A sub-menu of the settings list: "Change Background" or "Change Buttons". It replaces the
// list's rows inside the same panel by one sideways row of choices, each a picture with its
// name under it. A pick is saved at once and shows behind the light, which closes the
// settings; Back returns to a new list.
class ColourStrip final {
  public:
    enum class Kind { backgrounds, buttonSets };

    struct Layout {
        float spacing;
        float firstX;
        float pictureY;
        float labelY;
        float pictureWidth;
        float pictureHeight;
        float scrollHeight;
        double openDelayMs;
        bool scrollsToTop;
    };
    static constexpr float pictureScale = 2.0f;
    static constexpr float labelSize = 50.0f;
    static constexpr double scrollToTopMs = 1000.0;

    ColourStrip(Game& game, SettingsScreens& screens, Kind kind) : m_game(game), m_screens(screens), m_kind(kind) {}

    // `showChangeBgMenu` / `showButtonMenu`: fills the panel (its rows already gone).
    void show();
    // `removeChangeBgMenu` / `removeButtonMenu`: the Back image, the opening rectangle, the
    // panel with the choices; the opening stops. A second call removes nothing more.
    void remove();

    [[nodiscard]] const Layout& layout() const;
    [[nodiscard]] std::span<const StripChoice> choices() const;

  private:
    void pick(int choice);
    void onBack();
    void opened();
    [[nodiscard]] bool takesTouches() const;
    Game& m_game;
    SettingsScreens& m_screens;
    Kind m_kind;
    std::shared_ptr<engine::Rect> m_opening;
    std::vector<engine::DisplayPtr> m_objects;
    bool m_picked = false;
    bool m_shown = false;
    engine::Scope m_strip;
};

} // namespace game
