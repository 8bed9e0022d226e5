#pragma once

#include "engine/core/Scope.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/ui/ScrollView.hpp"

#include <functional>
#include <memory>

namespace game::settings_touch {

// How far a finger may move on a row before the list takes the touch and scrolls.
inline constexpr float dragHandOver = 5.0f;

// The touch rule of every row, choice and line in the settings' scrolling lists: the row
// claims the touch when it begins (and does nothing else then), hands it to the list once
// the finger has moved more than 5 units along x or y, and acts when a touch that was not
// handed over ends on it. Nothing runs once `alive` has ended.
[[nodiscard]] engine::DisplayObject::TouchListener listRow(std::weak_ptr<engine::ScrollView> list,
                                                           engine::ScopeToken alive, std::function<void()> onRelease);

// A control that acts on release and never hands its touch to a list (delete icons, the
// Back images).
[[nodiscard]] engine::DisplayObject::TouchListener onRelease(engine::ScopeToken alive, std::function<void()> action);

} // namespace game::settings_touch
