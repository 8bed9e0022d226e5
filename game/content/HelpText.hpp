#pragma once

#include <string_view>

namespace game::content {

// The how-to-play text, in English on every language setting. The help screen shows it and
// the generated voice-over speaks the same words, so the two never drift apart.
[[nodiscard]] std::string_view helpText(bool android);

} // namespace game::content
