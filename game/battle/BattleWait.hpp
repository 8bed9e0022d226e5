#pragma once

#include <functional>

namespace game {

class Game;
struct Fight;

// A battle's wait: a transition of the given length on the creature that changes nothing,
// so a once-only tip that pauses every transition holds it too.
void battleWait(Game& game, const Fight& fight, double ms, std::function<void()> then);
// A battle step that must not stand still under a tip: a one-shot timer.
void battleTimer(Game& game, const Fight& fight, double ms, std::function<void()> then);

} // namespace game
