#pragma once

#include "engine/core/Engine.hpp"
#include "engine/display/Group.hpp"

namespace engine::test {

// One screen with every engine widget on it (a scroll list, switches at 1x and 2x, a
// started spinner, text fields with text and with a placeholder, a text box, and an alert
// over them), for looking at the widgets' look: attach an offscreen renderer, build this,
// step a frame and save a screenshot.
GroupPtr buildWidgetGallery(Engine& engine);

} // namespace engine::test
