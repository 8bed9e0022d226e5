#pragma once

#include "engine/anim/Timers.hpp"
#include "engine/core/ListenerId.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "engine/input/Events.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

class Care;
class Game;
struct HomeState;

// The stats card: the creature, its name, level and four stats, and bars for happiness,
// fullness and health, with the turning gear that leads to the settings.
class StatsCard final {
  public:
    static constexpr double statsSlideTime = 100.0;
    static constexpr float slideInBy = 900.0f;
    static constexpr float slideOutBy = 800.0f;
    // Where the card is built (the frame's middle), and where it starts its slide from there.
    static constexpr float buildX = 720.0f;
    static constexpr float buildY = 626.0f;
    static constexpr float startOffsetX = 500.0f;
    static constexpr float startOffsetY = -100.0f;
    static constexpr double gearTurnMs = 100.0;
    static constexpr float gearTurnDegrees = 10.0f;

    StatsCard(Game& game, Care& care) : m_game(game), m_care(care) {}

    bool onStatsButtonTouch(const engine::TouchEvent& event);
    bool onGearTouch(const engine::TouchEvent& event);
    void openStatsCard();
    void removeStats();
    // Each build starts with the card closed. The card's objects and slides are home-screen
    // handles (statsCard, statsCardFrame, the stat texts, settingsGear, statsSlideIn/Out).
    void reset();

    // The name line as the card shows it (Android only; elsewhere empty).
    [[nodiscard]] static std::string displayName(const std::string& creatureKey, bool android);

    [[nodiscard]] const std::vector<std::shared_ptr<engine::Text>>& statsLabels() const { return m_statsLabels; }

  private:
    struct Bar {
        std::shared_ptr<engine::Rect> rect;
        float target = 0.0f;
        int frames = 0;
        bool colouredByWidth = false;
        engine::ListenerId listener = 0;
    };
    [[nodiscard]] HomeState& state() const;
    void build();
    void buildStatRows(engine::Group& card);
    void buildBars(engine::Group& card);
    void startBar(Bar& bar);
    void growBar(Bar& bar);
    void removeBarListeners();
    void removeCard();
    Game& m_game;
    Care& m_care;
    std::vector<std::shared_ptr<engine::Text>> m_statsLabels;
    engine::TimerHandle m_gearTurn;
    engine::ListenerId m_gearListener = 0;
    // addToHappy, addToHungry, addHealth
    std::array<Bar, 3> m_bars;
};

} // namespace game
