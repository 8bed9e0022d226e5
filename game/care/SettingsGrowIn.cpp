/*
 * Builds a black rectangle that slides and grows into place in one transition, then removes it and
 * tells the caller. With the default values it starts 59 by 73.8 units large and moves 100 units
 * left.
 */
#include "game/care/SettingsGrowIn.hpp"

#include "game/Game.hpp"

namespace game {

std::shared_ptr<engine::Rect> growIn(Game& game, const GrowIn& params, engine::ScopeToken alive,
                                     std::function<void()> onDone)
{
    auto panel = game.engine.display().newRect(nullptr, params.fromX, params.y, params.width, params.height);
    panel->name = "openingPanel";
    panel->setFillColor(0, 0, 0);
    panel->xScale = GrowIn::startScale;
    panel->yScale = GrowIn::startScale;
    // Held weakly, so the callback neither keeps the panel alive nor removes one that is already
    // gone.
    std::weak_ptr<engine::Rect> weak = panel;
    game.engine.transitions().to(panel, {.time = GrowIn::timeMs,
                                         .delay = params.delayMs,
                                         .x = params.toX,
                                         .xScale = 1.0f,
                                         .yScale = 1.0f,
                                         .onComplete =
                                             [weak, onDone = std::move(onDone)] {
                                                 if (const auto p = weak.lock()) {
                                                     // Removed before onDone, so the caller's next screen
                                                     // does not start under the black panel.
                                                     p->removeSelf();
                                                 }
                                                 onDone();
                                             },
                                         .scope = alive});
    return panel;
}

} // namespace game
