#pragma once

#include <functional>
#include <string>

namespace game {

class Game;

// The battle's two once-only tips. Showing one marks its value-store entry first, then
// holds every running transition (the battle's waits and the projectile in flight) until
// the alert is answered.
class BattleTips final {
  public:
    explicit BattleTips(Game& game) : m_game(game) {}

    static constexpr int shakeTipEntry = 2;
    static constexpr int dodgeTipEntry = 1;

    [[nodiscard]] bool isDue(int entry) const;
    // Shows the tip when it is still due; `onClosed` runs after every transition resumed.
    // Returns false when the tip had been shown before.
    bool show(int entry, const std::string& message, std::function<void()> onClosed = {});

  private:
    Game& m_game;
};

} // namespace game
