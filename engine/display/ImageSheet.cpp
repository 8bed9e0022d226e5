/*
 * Builds sprite sheets from explicit or evenly spaced frames and answers where a frame's texels
 * belong. Both factories end in the same constructor, and the finished sheet is shared as const.
 * Frame numbers start at 1 for callers, while the stored vector starts at 0.
 */
#include "engine/display/ImageSheet.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Bounds SheetFrame::placedIn(const Bounds& box) const
{
    if (!trimmed || sourceWidth <= 0.0f || sourceHeight <= 0.0f)
        return box;
    // Scale from source texels to the box: a 100-wide source in a box from 0 to 200 gives 2, so a
    // 40-wide part at sourceX 10 covers 20 to 100.
    const float sx = (box.xMax - box.xMin) / sourceWidth;
    const float sy = (box.yMax - box.yMin) / sourceHeight;
    const float x0 = box.xMin + sourceX * sx;
    const float y0 = box.yMin + sourceY * sy;
    return {x0, y0, x0 + width * sx, y0 + height * sy};
}

std::shared_ptr<const ImageSheet> ImageSheet::fromFrames(std::string path, std::vector<SheetFrame> frames,
                                                         float sheetContentWidth, float sheetContentHeight)
{
    return std::make_shared<const ImageSheet>(std::move(path), std::move(frames), sheetContentWidth,
                                              sheetContentHeight);
}

std::shared_ptr<const ImageSheet> ImageSheet::equalFrames(std::string path, float frameWidth, float frameHeight,
                                                          int numFrames, float sheetContentWidth,
                                                          float sheetContentHeight)
{
    numFrames = std::max(0, numFrames);
    // Without a usable sheet or frame width, all frames lie in a single row.
    int columns = numFrames;
    if (sheetContentWidth > 0.0f && frameWidth > 0.0f) {
        // A small tolerance so that fractional sizes that add up to the sheet still fit.
        columns = std::max(1, static_cast<int>(std::floor(sheetContentWidth / frameWidth + 1e-3f)));
    }
    std::vector<SheetFrame> frames;
    frames.reserve(static_cast<std::size_t>(numFrames));
    for (int i = 0; i < numFrames; ++i) {
        // With 3 columns, index 4 lands in column 1, row 1.
        const int col = columns > 0 ? i % columns : i;
        const int row = columns > 0 ? i / columns : 0;
        frames.push_back(SheetFrame{.x = static_cast<float>(col) * frameWidth,
                                    .y = static_cast<float>(row) * frameHeight,
                                    .width = frameWidth,
                                    .height = frameHeight});
    }
    return fromFrames(std::move(path), std::move(frames), sheetContentWidth, sheetContentHeight);
}

const SheetFrame& ImageSheet::frame(int number) const
{
    // Static, so the returned reference stays valid after the call.
    static const SheetFrame none{};
    if (m_frames.empty())
        return none;
    // In a sheet of 4 frames, number 0 gives the first and 9 the last.
    const int i = std::clamp(number, 1, frameCount()) - 1;
    return m_frames[static_cast<std::size_t>(i)];
}

} // namespace engine
