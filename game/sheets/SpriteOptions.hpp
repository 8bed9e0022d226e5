#pragma once

#include <optional>

namespace game {

// A sheet of equal frames. Frames run left to right and wrap at the content width; every
// creature sheet is one column. Two creature sheets have fractional frame heights. The food
// sheets give no content width: the apple is one row of four frames (600 wide), the pizza
// one column (as wide as a frame).
struct spriteOptions {
    double width = 0;
    double height = 0;
    int numFrames = 0;
    std::optional<int> sheetContentWidth;
    int sheetContentHeight = 0;
};

inline spriteOptions makeSpriteOptions(double width, double height, int numFrames,
                                       std::optional<int> sheetContentWidth, int sheetContentHeight)
{
    spriteOptions options;
    options.width = width;
    options.height = height;
    options.numFrames = numFrames;
    options.sheetContentWidth = sheetContentWidth;
    options.sheetContentHeight = sheetContentHeight;
    return options;
}

} // namespace game
