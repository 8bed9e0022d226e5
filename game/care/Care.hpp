#pragma once

#include "engine/core/Scope.hpp"
#include "game/care/CareSaves.hpp"
#include "game/care/CareTimer.hpp"
#include "game/care/Cleaning.hpp"
#include "game/care/FoodMenu.hpp"
#include "game/care/Healing.hpp"
#include "game/care/Refusal.hpp"
#include "game/care/StatsCard.hpp"

#include <functional>

namespace game {

class Game;

// Pet care on the home screen: the care timer, feeding, cleaning, healing, the refusal and
// the stats card. It hooks its statements into every home-screen build (the game body's
// care statements); what it puts on the home screen belongs to that screen and ends with
// it. Other screens pause and resume the care timer through it around their work.
class Care final {
  public:
    // Needs the home screen made first: it fills the build's care hooks.
    explicit Care(Game& game);
    ~Care();
    Care(const Care&) = delete;
    Care& operator=(const Care&) = delete;

    // The care statements of the game body, in their order.
    void declareCareState();
    // The refusal shake's home positions, then the stats and food buttons' handlers.
    void attachCareBeforeDroppings();
    // The care timer, then the clean and medical buttons' handlers.
    void attachCareAfterDroppings();

    // The care timer `careTimer`. Pausing keeps the remaining time; pausing or resuming
    // with no timer armed is allowed (a pause asked for while a tick waits for its dropping
    // holds the timer that the dropping arms).
    [[nodiscard]] int getCareInterval() const { return timer.getCareInterval(); }
    void careTick() { timer.careTick(); }
    void pauseCareTimer() { timer.pause(); }
    void resumeCareTimer() { timer.resume(); }
    [[nodiscard]] bool hasCareTimer() const { return timer.isArmed(); }

    // The creature refuses and the button it needs shakes.
    void refuseAction() { refusal.refuseAction(); }

    // The settings menu that the stats card's gear opens once it has closed the card. Empty
    // until the settings exist: the gear then only closes the card.
    std::function<void()> settingsMenu;

    // Home x of the medical and of the food button, taken at each build: where the shake rests.
    float stayX = 0.0f;
    float stayX2 = 0.0f;

    // The home screen now standing: what hangs on it ends with it.
    [[nodiscard]] engine::ScopeToken screenToken() const;
    // What may outlive a home screen but never the game.
    [[nodiscard]] engine::ScopeToken lifetimeToken() const { return m_lifetime.token(); }

    CareSaves saves;
    CareTimer timer;
    Refusal refusal;
    FoodMenu food;
    Cleaning cleaning;
    Healing healing;
    StatsCard stats;

  private:
    Game& m_game;
    engine::Scope m_lifetime;
};

} // namespace game
