#pragma once

#include <vector>

namespace game {

// One frame of a packed creature sheet, in sheet pixels from the image's top-left corner.
// A trimmed frame is the visible part of a larger picture (sourceWidth x sourceHeight) that
// sits at (sourceX, sourceY) inside it; it is shown at the picture's size, anchored at the
// picture's centre, so poses of one creature keep one size and centre on screen.
struct sheetFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool trimmed = false;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;

    bool operator==(const sheetFrame&) const = default;
};

constexpr sheetFrame untrimmedFrame(int x, int y, int width, int height)
{
    sheetFrame frame;
    frame.x = x;
    frame.y = y;
    frame.width = width;
    frame.height = height;
    return frame;
}

constexpr sheetFrame trimmedFrame(int x, int y, int width, int height, int sourceX, int sourceY,
                                  int sourceWidth, int sourceHeight)
{
    sheetFrame frame = untrimmedFrame(x, y, width, height);
    frame.trimmed = true;
    frame.sourceX = sourceX;
    frame.sourceY = sourceY;
    frame.sourceWidth = sourceWidth;
    frame.sourceHeight = sourceHeight;
    return frame;
}

// What the engine's image-sheet constructor takes for a packed sheet: frame n is frames[n - 1].
struct sheetRecord {
    std::vector<sheetFrame> frames;
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;
};

} // namespace game
