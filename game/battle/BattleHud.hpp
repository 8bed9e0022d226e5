#pragma once

namespace game {

class Game;
struct Fight;

// The heads-up display of the turned battle layout: two health frames with their lines and
// two level texts, the opponent's side measured from the top edge of the screen.
class BattleHud final {
  public:
    explicit BattleHud(Game& game) : m_game(game) {}

    // Makes the frames and level texts below the screen edges and slides them in.
    void build(Fight& fight);
    // Makes both health lines at length 0 and grows them by 10 a frame to full.
    void fillHealthLines(Fight& fight);
    // Redraws a line to its side's health, coloured by it.
    void drawHealth(Fight& fight, bool ally);
    // Slides the opponent and the display out and removes all seven objects.
    void removeBattleHud(Fight& fight);

    static constexpr float lineX = 580.0f;
    static constexpr float allyLineTop = 936.0f;
    static constexpr double slideInMs = 200.0;
    static constexpr double slideOutMs = 500.0;
    static constexpr double fillStep = 10.0;

  private:
    void fillStepFrame(Fight& fight, double length);
    Game& m_game;
};

} // namespace game
