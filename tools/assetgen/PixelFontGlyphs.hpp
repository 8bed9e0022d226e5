/*
 * Declares the lookup table of characters and their seven-row bitmaps.
 */
#pragma once

#include <array>

namespace assetgen {

struct Glyph {
    char character;
    std::array<const char*, 7> rows;
};

inline constexpr std::size_t kGlyphCount = 46;
const std::array<Glyph, kGlyphCount>& glyphs();

} // namespace assetgen
