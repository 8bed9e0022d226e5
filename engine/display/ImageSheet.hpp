#pragma once

#include "engine/display/Geometry.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// One frame of a sheet, in texels of the sheet's content size. A trimmed frame is the
// visible part of an untrimmed picture of sourceWidth × sourceHeight, placed at
// (sourceX, sourceY) inside it; it is shown at the untrimmed size around its centre.
struct SheetFrame {
    float x = 0, y = 0, width = 0, height = 0;
    bool trimmed = false;
    float sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;

    [[nodiscard]] float displayWidth() const { return trimmed ? sourceWidth : width; }
    [[nodiscard]] float displayHeight() const { return trimmed ? sourceHeight : height; }
    // Where the visible texels land when the whole (untrimmed) frame is drawn into `box`.
    [[nodiscard]] Bounds placedIn(const Bounds& box) const;
};

// Shared and immutable: many sprites may play from one sheet.
class ImageSheet final {
public:
    // Explicit frame rectangles; content size is the sheet's size in the frames' units.
    static std::shared_ptr<const ImageSheet> fromFrames(std::string path, std::vector<SheetFrame> frames,
                                                        float sheetContentWidth, float sheetContentHeight);
    // numFrames equal frames, laid left to right, top to bottom. Frame heights may be fractional.
    static std::shared_ptr<const ImageSheet> equalFrames(std::string path, float frameWidth, float frameHeight,
                                                         int numFrames, float sheetContentWidth,
                                                         float sheetContentHeight);

    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] int frameCount() const { return static_cast<int>(m_frames.size()); }
    // 1-based, as sequences count frames (clamped to the sheet; an empty sheet gives an empty frame).
    [[nodiscard]] const SheetFrame& frame(int number) const;
    [[nodiscard]] const std::vector<SheetFrame>& frames() const { return m_frames; }
    [[nodiscard]] float contentWidth() const { return m_contentWidth; }
    [[nodiscard]] float contentHeight() const { return m_contentHeight; }

    ImageSheet(std::string path, std::vector<SheetFrame> frames, float w, float h)
        : m_path(std::move(path)), m_frames(std::move(frames)), m_contentWidth(w), m_contentHeight(h) {}

private:
    std::string m_path;
    std::vector<SheetFrame> m_frames;
    float m_contentWidth = 0;
    float m_contentHeight = 0;
};

using SheetPtr = std::shared_ptr<const ImageSheet>;

} // namespace engine
