/*
 * Joins the care parts to the home screen by filling three hooks, through which the home screen's
 * build resets the care state and attaches the button handlers and the timer. Touches then go
 * straight to the part that handles them, while the parts reach each other through the Care object
 * they were given.
 */
#include "game/care/Care.hpp"

#include "game/care/CareAccess.hpp"

namespace game {

// The parts receive this object while it is still being built, and m_game is set after them. Their
// constructors may keep the reference but must not call anything that needs m_game, such as
// screenToken.
Care::Care(Game& game)
    : saves(game), timer(game, *this), refusal(game, *this), food(game, *this), cleaning(game, *this),
      healing(game, *this), stats(game, *this), m_game(game)
{
    auto& hooks = game.home.hooks;
    hooks.declareCareState = [this] { declareCareState(); };
    hooks.attachCareBeforeDroppings = [this] { attachCareBeforeDroppings(); };
    hooks.attachCareAfterDroppings = [this] { attachCareAfterDroppings(); };
}

// The hooks capture this object, so they are emptied before it goes.
Care::~Care()
{
    auto& hooks = m_game.home.hooks;
    hooks.declareCareState = nullptr;
    hooks.attachCareBeforeDroppings = nullptr;
    hooks.attachCareAfterDroppings = nullptr;
}

engine::ScopeToken Care::screenToken() const
{
    return m_game.home.scope();
}

void Care::declareCareState()
{
    food.reset();
    stats.reset();
    cleaning.reset();
}

void Care::attachCareBeforeDroppings()
{
    auto& home = m_game.home;
    // Without a button the position from the earlier build stays as it was.
    if (home.medicalButtonTouch) {
        stayX = home.medicalButtonTouch->x;
    }
    if (home.foodButtonTouch) {
        stayX2 = home.foodButtonTouch->x;
    }
    if (home.statsButtonTouch) {
        home.statsButtonTouch->addTouchListener(
            [this](const engine::TouchEvent& e) { return stats.onStatsButtonTouch(e); });
    }
    if (home.foodButtonTouch) {
        home.foodButtonTouch->addTouchListener(
            [this](const engine::TouchEvent& e) { return food.onFoodButtonTouch(e); });
    }
}

void Care::attachCareAfterDroppings()
{
    auto& home = m_game.home;
    // Armed before the button checks, so it runs even when a button is absent.
    timer.arm();
    if (home.cleanButtonTouch) {
        home.cleanButtonTouch->addTouchListener(
            [this](const engine::TouchEvent& e) { return cleaning.onCleanButtonTouch(e); });
    }
    if (home.medicalButtonTouch) {
        home.medicalButtonTouch->addTouchListener(
            [this](const engine::TouchEvent& e) { return healing.onMedicalButtonTouch(e); });
    }
}

} // namespace game
