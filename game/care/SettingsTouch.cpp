/*
 * Builds touch listeners that check their scope token on each event, before using the list or the
 * callback they hold, and otherwise claim the touch by returning true.
 */
#include "game/care/SettingsTouch.hpp"

#include <cmath>

namespace game::settings_touch {

engine::DisplayObject::TouchListener listRow(std::weak_ptr<engine::ScrollView> list, engine::ScopeToken alive,
                                             std::function<void()> onRelease)
{
    return [list = std::move(list), alive, onRelease = std::move(onRelease)](const engine::TouchEvent& e) {
        if (!alive.alive()) {
            return false;
        }
        // One axis alone must pass the limit: a move of (4, 4), or of exactly 5, stays with the
        // row.
        if (e.phase == engine::TouchPhase::Moved &&
            (std::fabs(e.x - e.xStart) > dragHandOver || std::fabs(e.y - e.yStart) > dragHandOver)) {
            // The weak pointer keeps the listener from holding the list alive; with the list gone,
            // the move is just claimed.
            if (const auto view = list.lock()) {
                view->takeFocus(e);
            }
        } else if (e.phase == engine::TouchPhase::Ended) {
            onRelease();
        }
        return true;
    };
}

engine::DisplayObject::TouchListener onRelease(engine::ScopeToken alive, std::function<void()> action)
{
    return [alive, action = std::move(action)](const engine::TouchEvent& e) {
        if (!alive.alive()) {
            return false;
        }
        if (e.phase == engine::TouchPhase::Ended) {
            action();
        }
        return true;
    };
}

} // namespace game::settings_touch
