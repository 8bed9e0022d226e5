#pragma once

#include "engine/core/ListenerId.hpp"
#include "engine/core/Scope.hpp"
#include "engine/display/Image.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Switch.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class Game;
class SettingsScreens;

// The settings list: a black scrolling panel over the home screen with the four file
// saves (each with its creature and a delete icon), "Change Background", "Change Buttons",
// "Sound" with its switch and "Instructions", and a Back image under the panel. While it
// or anything opened from it is up, the menu flag holds the home screen.
class SettingsMenu final {
  public:
    static constexpr float panelWidth = 590.0f;
    static constexpr float panelHeight = 738.0f;
    static constexpr float panelCentreY = 0.4f * 1152.0f;
    static constexpr float rowWidth = 640.0f;
    static constexpr float rowHeight = 159.0f;
    static constexpr float firstRowY = 100.0f;
    static constexpr int rowCount = 8;
    static constexpr float backButtonWidth = 503.0f;
    static constexpr float backButtonHeight = 267.0f;
    static constexpr float backButtonScale = 0.3f;
    static constexpr float backButtonBelowMiddle = 325.0f;
    static constexpr double lateMenuFlagMs = 500.0;

    SettingsMenu(Game& game, SettingsScreens& screens) : m_game(game), m_screens(screens) {}

    // `settingsMenu`: builds and shows the list.
    void settingsMenu();
    // `removeSettingsMenu`: the panel with everything in it, the Back image, and the
    // droppings drawn on the home screen (their saved count stays).
    void removeSettingsMenu();
    // `removeSettingsRows`: the same, but the panel and the Back image stay for a strip.
    void removeSettingsRows();

    [[nodiscard]] bool isShown() const;
    [[nodiscard]] const std::shared_ptr<engine::ScrollView>& settingsPanel() const { return m_panel; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& settingsBackButton() const { return m_backButton; }
    // The Back image of the settings' screens, centred horizontally at `y`.
    [[nodiscard]] static std::shared_ptr<engine::Image> newBackButton(Game& game, const std::string& name, float y);
    [[nodiscard]] static float backButtonY() { return 1152.0f / 2 + backButtonBelowMiddle; }
    // The y of row n (1-based) in the panel's content.
    [[nodiscard]] static float rowY(int row) { return firstRowY + rowHeight * static_cast<float>(row - 1); }

    // The Back image carries one handler at a time: the list's, or a strip's.
    void attachBackHandler(std::function<void()> onRelease);
    void detachBackHandler();
    // Removes the Back image (and its handler).
    void removeBackButton();
    // Removes the panel and everything in it.
    void removePanel();

    // While a choice takes effect (its light fading in) the list takes no more touches.
    void holdTouches() { m_held = true; }

  private:
    void buildPanel();
    void buildSlotRow(int slot, const std::string& key, float labelX, float labelSize);
    void buildTextRow(int row, const std::string& label, const std::string& name, std::function<void()> onRelease);
    void buildDeleteIcon(int slot);
    std::shared_ptr<engine::Image> newRowImage(int row, const std::string& name);
    void addRowLabel(int row, const std::string& text, float x, float size);
    void onSlotRowRelease(int slot);
    void onListBack();
    void removeDroppings();
    [[nodiscard]] bool takesTouches() const { return !m_held && isShown(); }

    Game& m_game;
    SettingsScreens& m_screens;
    std::shared_ptr<engine::ScrollView> m_panel;
    std::shared_ptr<engine::Image> m_backButton;
    engine::ListenerId m_backListener = 0;
    std::function<void()> m_onBack;
    // Everything of the rows, for removeSettingsRows.
    std::vector<engine::DisplayPtr> m_rowObjects;
    std::shared_ptr<engine::Switch> m_soundSwitch;
    bool m_held = false;
    // One opening of the list: its rows' handlers and its late menu-flag set.
    engine::Scope m_list;
};

} // namespace game
