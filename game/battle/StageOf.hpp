#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

// The six growth stages, in growth order.
inline constexpr std::array<std::string_view, 6> kStageKeys = {"plimsa",   "geFolwen", "vodrik",
                                                               "harnaval", "oskarene", "zuvai"};

// The stage of a creature key; nothing for "nothing" and any key outside the lists.
[[nodiscard]] std::optional<std::string_view> getStageOf(std::string_view creatureKey);

// 0 for "plimsa" … 5 for "zuvai"; nothing for any other text.
[[nodiscard]] std::optional<int> stageIndexOf(std::string_view stageKey);

} // namespace game
