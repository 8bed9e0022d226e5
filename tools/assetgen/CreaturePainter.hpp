#pragma once

#include "tools/assetgen/Canvas.hpp"
#include "tools/assetgen/CreatureLook.hpp"

#include <string_view>

namespace assetgen {

// Draws one creature in the pose a frame name asks for, on an art grid of width x height,
// standing on the bottom edge and centred across. The result is art-sized: scale it up.
Canvas paintCreature(const CreatureLook& look, std::string_view frameName, int width, int height);

// Where a frame's picture lies in the sheet: a trimmed frame keeps only the visible part of a
// larger picture; an untrimmed one is its own picture.
struct FrameGeometry {
    int pictureWidth = 0, pictureHeight = 0;
    int visibleX = 0, visibleY = 0, visibleWidth = 0, visibleHeight = 0;
};

// One size for every pose of a creature: the room across and the standing height, in sheet
// pixels, and the sheet pixels per art pixel.
struct CreatureScale {
    int roomWidth = 0;
    int standingHeight = 0;
    int pixel = 1;
};

// The visible part of a frame's picture with the creature in that pose, standing on the
// visible part's bottom edge and centred across the picture, so poses line up on screen.
Canvas paintFrame(const CreatureLook& look, std::string_view frameName, const FrameGeometry& frame,
                  const CreatureScale& scale);

} // namespace assetgen
