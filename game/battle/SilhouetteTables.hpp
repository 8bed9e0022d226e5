#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace game {

// Which picture an evolving creature's white silhouette comes from.
struct SilhouetteImage {
    float width;
    float height;
};
// The frame named "standing1" in the sheet module of `moduleOwner`.
struct NamedOutlineFrame {
    std::string_view moduleOwner;
};
using OutlineFrame = std::variant<int, NamedOutlineFrame>;

// A ready-made white image "white/<key>White.png" at this size, for the creatures that have one.
[[nodiscard]] std::optional<SilhouetteImage> silhouetteImageSize(std::string_view creatureKey);
// The frame whose traced outline is the silhouette of the other creatures (frame 1 without a row).
[[nodiscard]] OutlineFrame outlineFrameByCreature(std::string_view creatureKey);

} // namespace game
