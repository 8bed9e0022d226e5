#pragma once

#include "engine/core/Scope.hpp"
#include "engine/display/Shapes.hpp"

#include <functional>
#include <memory>

namespace game {

class Game;

// The opening of the settings' sub-menus and of the chooser: a black panel drawn at a
// tenth of its size right of its place grows to full size over 300 ms while it moves
// there, after `delayMs`; then it is removed and `onDone` runs (the real panel comes to
// the front). Nothing runs once `alive` has ended; removing the returned panel stops it.
struct GrowIn {
    static constexpr double timeMs = 300.0;
    static constexpr float startScale = 0.1f;

    float fromX = 420.0f;
    float toX = 320.0f;
    float y = 0.0f;
    float width = 590.0f;
    float height = 738.0f;
    double delayMs = 0.0;
};

std::shared_ptr<engine::Rect> growIn(Game& game, const GrowIn& params, engine::ScopeToken alive,
                                     std::function<void()> onDone);

} // namespace game
