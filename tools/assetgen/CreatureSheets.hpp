#pragma once

#include "tools/assetgen/Canvas.hpp"

#include <string_view>

namespace game {
struct CreatureCatalogue;
class SheetRegistry;
} // namespace game

namespace assetgen {

// The sheet image of a creature key, drawn into the frame rectangles of the module that cuts
// it, or into the equal frames of its sheet options.
Canvas paintCreatureSheet(std::string_view key, const game::CreatureCatalogue& catalogue,
                          const game::SheetRegistry& sheets);

// Two frames of a creature (standing1 over standing2) for the first-run pick.
Canvas paintPickSheet(std::string_view key, int frameWidth, int frameHeight);
// The creature's standing pose in plain white, filling width x height.
Canvas paintSilhouette(std::string_view key, int width, int height);
// An egg's still picture for the chooser.
Canvas paintEggImage(std::string_view eggKey, int width, int height);

// The pixel size that keeps a creature of this standing height about 50 art pixels tall.
int pixelSizeFor(int standingHeight);

} // namespace assetgen
