#pragma once

#include "engine/anim/Transitions.hpp"
#include "engine/core/ListenerId.hpp"
#include "engine/core/Scope.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "engine/input/Events.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

class Game;

// The activity menu behind the battle button: the button first checks that the creature is
// fit (fed, not sick, not hurt), then slides in a panel of five entries; while it is open
// the battle button closes it. "BATTLE" starts the offline fight.
class ActivityMenu final {
  public:
    explicit ActivityMenu(Game& game) : m_game(game) {}
    ActivityMenu(const ActivityMenu&) = delete;
    ActivityMenu& operator=(const ActivityMenu&) = delete;

    // The battle button's handler and the menu's close, as touch listeners.
    bool onBattleButtonTouch(const engine::TouchEvent& event);
    bool closeActivityMenu(const engine::TouchEvent& event);

    // Puts onBattleButtonTouch on the battle button (never twice), or takes it off.
    void attachBattleHandler();
    void detachBattleHandler();

    // What a home-screen build declares anew: no panel, no handlers.
    void declareActivityState();

    [[nodiscard]] bool isOpen() const { return m_panel != nullptr; }
    [[nodiscard]] const engine::GroupPtr& panel() const { return m_panel; }

    // The activities the other entries open; each is empty until that activity exists, and
    // an entry whose activity is missing does nothing.
    std::function<void()> showChart;
    std::function<void()> openWorld;
    std::function<void()> showDashLevelSelect;
    std::function<void()> startOnlineBattle;

    static constexpr float offstage = 2000.0f;
    static constexpr double slideInMs = 100.0;
    static constexpr double closeSlideMs = 100.0;
    static constexpr double entrySlideMs = 300.0;
    static constexpr int menuWalkSteps = 20; // walkMinSteps + 20 = 80

  private:
    enum class Entry { chart, world, dash, battle, onlineBattle };
    void open();
    void buildPanel();
    void attachEntries();
    bool onEntryTouch(Entry entry, const engine::TouchEvent& event);
    void choose(Entry entry);
    void slideOutThen(double ms, std::function<void()> then);
    void attachClose();
    void detachClose();

    Game& m_game;
    engine::Scope m_scope;
    engine::GroupPtr m_panel;
    engine::TransitionHandle m_slideIn;
    std::weak_ptr<engine::Image> m_handlerButton;
    engine::ListenerId m_handlerId = 0;
    std::weak_ptr<engine::Image> m_closeButton;
    engine::ListenerId m_closeId = 0;
    bool m_choiceMade = false;
};

} // namespace game
