/*
 * Draws short strings as blocks of font pixels, looking each character up in the table from
 * glyphs(). draw paints straight onto the canvas it is given, while drawBold has it paint on a
 * blank layer first, from which the shadow and border are made. textWidth supplies the centring.
 */
#include "tools/assetgen/PixelFont.hpp"

#include "tools/assetgen/PixelFontGlyphs.hpp"

#include <cctype>

namespace assetgen {

namespace {
const Glyph* glyphFor(char c)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : glyphs()) {
        if (g.character == upper) {
            return &g;
        }
    }
    return nullptr;
}
} // namespace

int PixelFont::textWidth(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    // The gap after the last letter is taken off: 3 letters give 3 * 6 - 1 = 17.
    return static_cast<int>(text.size()) * (kGlyphWidth + kSpacing) - kSpacing;
}

void PixelFont::draw(Canvas& canvas, std::string_view text, int x, int y, Rgba colour, int scale)
{
    int penX = x;
    for (char c : text) {
        if (const Glyph* g = glyphFor(c)) {
            for (int row = 0; row < kGlyphHeight; ++row) {
                for (int col = 0; col < kGlyphWidth; ++col) {
                    if (g->rows[static_cast<std::size_t>(row)][col] == '#') {
                        canvas.fillRect(penX + col * scale, y + row * scale, scale, scale, colour);
                    }
                }
            }
        }
        // The pen moves on even without a glyph, so an unknown character leaves a gap.
        penX += (kGlyphWidth + kSpacing) * scale;
    }
}

void PixelFont::drawBold(Canvas& canvas, std::string_view text, int cx, int y, Rgba face, Rgba edge, int scale)
{
    const int x = cx - textWidth(text) * scale / 2;
    // A separate layer of the same size keeps the coordinates and holds nothing but the letters,
    // so the outline follows them and not the picture.
    Canvas ink(canvas.width(), canvas.height());
    draw(ink, text, x, y, face, scale);
    Canvas shadow = ink.tinted(edge);
    canvas.draw(shadow, scale / 2 + 1, scale / 2 + 1);
    Canvas edged = ink;
    edged.outline(edge);
    canvas.draw(edged, 0, 0);
}

} // namespace assetgen
