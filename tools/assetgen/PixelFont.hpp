#pragma once

#include "tools/assetgen/Canvas.hpp"

#include <string_view>

namespace assetgen {

// A small 5 x 7 capital font for the words that images spell, drawn on the art grid and
// scaled up with the rest of the picture.
class PixelFont final {
  public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kSpacing = 1;

    // Width in art pixels of text at scale 1.
    [[nodiscard]] static int textWidth(std::string_view text);
    // Draws text with its top-left at (x, y); each font pixel is scale x scale art pixels.
    static void draw(Canvas& canvas, std::string_view text, int x, int y, Rgba colour, int scale = 1);
    // Text with a dark border and a drop shadow, centred on cx.
    static void drawBold(Canvas& canvas, std::string_view text, int cx, int y, Rgba face, Rgba edge, int scale = 1);
};

} // namespace assetgen
