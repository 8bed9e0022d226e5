#pragma once

#include <optional>
#include <string_view>

namespace game {

// Whether a creature evolves now, from its stage, its saved level, its key and whether an
// award has raised a level since the level-up flag was last cleared. Only the first stage
// needs that level-up; from the fourth stage on only the creatures named in the rules grow.
[[nodiscard]] bool canEvolveWith(std::optional<std::string_view> stage, int level, std::string_view creatureKey,
                                 bool levelUp);

} // namespace game
