// The interface images: banners that spell words, bars, beams, lights and small icons.

#include "tools/assetgen/Artwork.hpp"
#include "tools/assetgen/CreatureLook.hpp"
#include "tools/assetgen/CreaturePainter.hpp"
#include "tools/assetgen/PixelFont.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr Rgba kInk = rgb(0x1e1430);
constexpr Rgba kWhite = rgb(0xffffff);

// The largest font scale at which text fits in maxWidth.
int fitScale(std::string_view text, int maxWidth, int maxScale)
{
    // Text 40 wide in a room of 100 tries 160, then 120, then fits at 80 with scale 2. The result
    // stops at 1 even if the text is still too wide.
    int s = maxScale;
    while (s > 1 && PixelFont::textWidth(text) * s > maxWidth) {
        --s;
    }
    return s;
}

// A word on a bold panel: the battle banners and the fight menu's three choices.
Canvas banner(int w, int h, std::string_view word, std::string_view small, Rgba panel, Rgba text)
{
    Canvas art(w, h);
    art.fillRoundedRect(1, 1, w - 2, h - 2, 8, kInk);
    art.fillRoundedRect(3, 3, w - 6, h - 6, 7, darker(panel, 0.3));
    // This panel is four rows shorter than the darker one beneath it, which leaves a dark lip
    // along the bottom.
    art.fillRoundedRect(3, 3, w - 6, h - 10, 7, panel);
    art.fillRoundedRect(7, 6, w - 14, h / 4, 5, lighter(panel, 0.2));
    // Speed stripes behind the word.
    for (int i = 0; i < 5; ++i) {
        // Each stripe moves 4 pixels inwards and 5 down, and the second call mirrors it on the
        // right side.
        art.fillRect(8 + i * 4, h / 2 - 10 + i * 5, w / 6, 2, lighter(panel, 0.35));
        art.fillRect(w - 8 - w / 6 - i * 4, h / 2 - 10 + i * 5, w / 6, 2, lighter(panel, 0.35));
    }
    const int scale = fitScale(word, w - 24, 4);
    const int textH = PixelFont::kGlyphHeight * scale;
    // A word on its own is centred and raised by one pixel. With a second line, the word ends 2
    // rows below the middle and the small text starts 8 below it, leaving 6 rows between them.
    const int y = small.empty() ? (h - textH) / 2 - 1 : h / 2 - textH + 2;
    PixelFont::drawBold(art, word, w / 2, y, text, kInk, scale);
    if (!small.empty()) {
        PixelFont::drawBold(art, small, w / 2, h / 2 + 8, kWhite, kInk, fitScale(small, w - 24, 2));
    }
    return art;
}

// Concentric discs go from the largest to the smallest, so each inner one lands on top of the
// last. The outermost has t = 1 and an alpha of 20; with 8 rings the innermost has about 210. The
// formula stays below 250, so it fits in a byte.
Canvas glow(int size, Rgba core, Rgba edge, int rings)
{
    Canvas art(size, size);
    const double c = size / 2.0;
    for (int i = rings; i >= 1; --i) {
        const double t = static_cast<double>(i) / rings;
        Rgba col = mix(core, edge, t);
        col.a = static_cast<std::uint8_t>(255 * std::pow(1 - t, 1.4) * 0.9 + 20);
        art.fillEllipse(c, c, c * t, c * t, col);
    }
    return art;
}

Canvas beam(int w, int h, Rgba core, Rgba edge)
{
    Canvas art(w, h);
    for (int x = 0; x < w; ++x) {
        // The distance from the middle column runs from 0 to just under 1, measured at pixel
        // centres. Rounding it down to fifths gives flat bands instead of a smooth fade: alpha is
        // 242 in the middle and 87 in the band at 0.8.
        const double d = std::abs((x + 0.5) - w / 2.0) / (w / 2.0);
        const double stepped = std::floor(d * 5) / 5;
        Rgba col = mix(core, edge, stepped);
        col.a = static_cast<std::uint8_t>(255 * (1 - stepped * stepped) * 0.95);
        art.fillRect(x, 0, 1, h, col);
    }
    // Sparkles drifting in the light.
    for (int y = 7; y < h; y += 23) {
        // Multiplying the row by 7 scatters the sparkles without random numbers, so the picture is
        // the same on each run. In a beam 50 wide, rows 7, 30 and 53 give columns 49, 10 and 21.
        // The minimum of 1 avoids a remainder by zero.
        const int x = (y * 7) % std::max(1, w);
        art.set(x, y, kWhite);
    }
    return art;
}

// A bar frame whose window (x0 .. x1, y0 .. y1, art pixels) stays clear for the fill drawn under it.
Canvas barFrame(int w, int h, int x0, int x1, int y0, int y1, std::string_view label, Rgba colour)
{
    Canvas art(w, h);
    art.fillRoundedRect(0, 0, w, h, 4, kInk);
    art.fillRoundedRect(1, 1, w - 2, h - 2, 3, colour);
    art.fillRect(2, 2, w - 4, 2, lighter(colour, 0.4));
    art.fillRect(2, h - 4, w - 4, 2, darker(colour, 0.3));
    // The ink reaches 2 pixels past the window on each side and has to be drawn before the window
    // itself.
    art.fillRect(x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4, kInk);
    art.fillRect(x0, y0, x1 - x0, y1 - y0, Rgba{});
    // The label is centred in the space left of the window, so a window starting at 83 puts its
    // middle at 41.
    const int labelX = x0 / 2;
    PixelFont::drawBold(art, label, labelX, (h - PixelFont::kGlyphHeight * 2) / 2, kWhite, kInk, 2);
    return art;
}

Canvas gear(int size)
{
    Canvas art(size, size);
    const double c = size / 2.0;
    std::vector<Point> teeth;
    for (int i = 0; i < 32; ++i) {
        const double a = i * 3.14159265 / 16;
        // The 32 points alternate in pairs, two on the outer radius and two on the inner, which
        // gives 8 teeth with flat tips.
        const double r = ((i / 2) % 2 == 0 ? 0.48 : 0.36) * size;
        teeth.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
    }
    art.shadedPolygon(teeth, tonesOf(rgb(0xc8ccd8)));
    art.shadedEllipse(c, c, size * 0.3, size * 0.3, tonesOf(rgb(0xe0e4f0)));
    art.fillEllipse(c, c, size * 0.13, size * 0.13, Rgba{});
    // Copies only the pixels farther from the centre than the hole's radius, so the hole is empty
    // in the new canvas whatever was drawn there before. The outline comes after the copy so that
    // it works on the final shape.
    Canvas cut(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            if (dx * dx + dy * dy > size * size * 0.13 * 0.13) {
                cut.set(x, y, art.at(x, y));
            }
        }
    }
    cut.outline(kInk);
    return cut;
}

Canvas arrow(int w, int h)
{
    Canvas art(w, h);
    const double m = h / 2.0;
    // Starts at the tip on the left and goes round the shape. The head is about as long as the
    // image is high, so the width must exceed the height by more than 1 for any shaft to remain.
    art.shadedPolygon({{1, m},
                       {h - 1.0, 1},
                       {h - 1.0, m - h * 0.22},
                       {w - 2.0, m - h * 0.22},
                       {w - 2.0, m + h * 0.22},
                       {h - 1.0, m + h * 0.22},
                       {h - 1.0, h - 2.0}},
                      tonesOf(rgb(0xffe040)));
    art.outline(kInk);
    return art;
}

Canvas hand(int w, int h)
{
    // A hand pointing up with its index finger, the others curled into the palm.
    Canvas art(w, h);
    const Tones skin = tonesOf(rgb(0xffd0a8));
    art.shadedPolygon({{w * 0.3, h * 0.04}, {w * 0.46, h * 0.04}, {w * 0.46, h * 0.5}, {w * 0.3, h * 0.5}}, skin);
    art.fillEllipse(w * 0.38, h * 0.05, w * 0.08, w * 0.06, skin.base);
    // The palm overlaps the lower end of the finger and has to follow it to hide the square cut.
    art.shadedEllipse(w * 0.5, h * 0.64, w * 0.34, h * 0.24, skin);
    for (int i = 0; i < 3; ++i) {
        // The three curled fingers sit at 0.56, 0.68 and 0.8 of the width, to the right of the
        // raised one.
        art.shadedEllipse(w * (0.56 + i * 0.12), h * 0.47, w * 0.07, h * 0.08, skin);
    }
    art.shadedEllipse(w * 0.2, h * 0.58, w * 0.09, h * 0.12, skin);
    art.fillRect(static_cast<int>(w * 0.24), static_cast<int>(h * 0.84), static_cast<int>(w * 0.52), h / 7,
                 rgb(0x3a6ad8));
    art.outline(kInk);
    return art;
}

Canvas fireball(int w, int h)
{
    Canvas art(w, h);
    const double hx = w * 0.3, hy = h / 2.0;
    // The tail trails to the right and is notched at 0.8 of the width, which splits it into two
    // points. The layers that follow go from dark to bright, so their order matters.
    art.fillPolygon(
        {{hx, hy - h * 0.38}, {w - 1.0, hy - h * 0.12}, {w * 0.8, hy}, {w - 1.0, hy + h * 0.14}, {hx, hy + h * 0.38}},
        rgb(0xff6a2a));
    art.fillPolygon({{hx, hy - h * 0.24}, {w * 0.8, hy - h * 0.05}, {hx, hy + h * 0.24}}, rgb(0xffb040));
    art.shadedEllipse(hx, hy, h * 0.38, h * 0.38, tonesOf(rgb(0xff8a2a)));
    // The two bright spots shift by 1 and 2 pixels up and to the left, so the light seems to come
    // from that side.
    art.fillEllipse(hx - 1, hy - 1, h * 0.24, h * 0.24, rgb(0xffe060));
    art.fillEllipse(hx - 2, hy - 2, h * 0.1, h * 0.1, kWhite);
    art.outline(rgb(0x8a2a1a));
    return art;
}

Canvas energyBall(int size)
{
    Canvas art = glow(size, rgb(0xffffff), rgb(0x3a8aff), 6);
    const double c = size / 2.0;
    art.ring(c, c, size * 0.3, size * 0.3, 1, rgb(0xd8f4ff));
    for (int i = 0; i < 6; ++i) {
        // 1.047 radians is a sixth of a turn. Each bolt ends 0.4 radians further round than it
        // starts, so the six seem to swirl instead of pointing straight out.
        const double a = i * 1.047;
        art.line(c + std::cos(a) * size * 0.2, c + std::sin(a) * size * 0.2, c + std::cos(a + 0.4) * size * 0.45,
                 c + std::sin(a + 0.4) * size * 0.45, rgb(0xe8ffff));
    }
    return art;
}

Canvas portal(int w, int h)
{
    Canvas art(w, h);
    const double cx = w / 2.0, cy = h / 2.0;
    const Rgba colours[] = {rgb(0x6a2ad8), rgb(0x9a4aff), rgb(0x4ad8ff), rgb(0xd8f8ff)};
    for (int i = 0; i < 4; ++i) {
        // The ellipses shrink to 1, 0.78, 0.56 and 0.34 of the full size while the colours get
        // lighter, so the largest must come first.
        const double k = 1 - i * 0.22;
        art.fillEllipse(cx, cy, w * 0.48 * k, h * 0.48 * k, colours[i]);
    }
    for (int y = 2; y < h - 2; y += 4) {
        // One white pixel in every fourth row follows a sine curve, swinging a quarter of the
        // width to either side of the middle.
        art.set(static_cast<int>(cx + std::sin(y * 0.7) * w * 0.25), y, kWhite);
    }
    art.outline(kInk);
    return art;
}

Canvas splashEmblem(int size)
{
    Canvas art(size, size);
    const double c = size / 2.0;
    for (int i = 0; i < 16; ++i) {
        // Sixteen wedges of 22.5 degrees fill the circle in two alternating colours. They are
        // partly transparent, and the discs drawn afterwards cover the point where they meet.
        const double a0 = i * 3.14159265 / 8, a1 = a0 + 3.14159265 / 8;
        art.fillPolygon(
            {{c, c}, {c + std::cos(a0) * c, c + std::sin(a0) * c}, {c + std::cos(a1) * c, c + std::sin(a1) * c}},
            i % 2 ? rgb(0xffd040, 160) : rgb(0xff9a3a, 160));
    }
    art.fillEllipse(c, c, c * 0.72, c * 0.72, kInk);
    art.shadedEllipse(c, c, c * 0.68, c * 0.68, tonesOf(rgb(0x3a8ee8)));
    art.ring(c, c, c * 0.6, c * 0.6, 1, rgb(0xd8f0ff));
    return art;
}

Canvas rowLine(int w, int h)
{
    Canvas art(w, h);
    art.fillRect(0, 1, w, h - 2, rgb(0x141a3a, 200));
    art.fillRect(0, 0, w, 1, rgb(0x6a8aff));
    // The lower border is 2 rows high and overlaps the last row of the translucent body, so it
    // must come after it.
    art.fillRect(0, h - 2, w, 2, rgb(0x3a4a9a));
    // A block 5 high followed by one 3 high forms a small arrowhead pointing right.
    art.fillRect(w - 10, h / 2 - 2, 2, 5, rgb(0x8aa8ff));
    art.fillRect(w - 8, h / 2 - 1, 2, 3, rgb(0x8aa8ff));
    return art;
}

// Every image drawn at a pixel size of its own; the function gets the art grid size.
struct Recipe {
    // File pixels for each art pixel. It must be at least 1, because paintInterfaceImage divides
    // by it.
    int pixel;
    std::function<Canvas(int, int)> paint;
};

const std::map<std::string, Recipe>& recipes()
{
    // The table is built once, on the first call. The language makes that step thread safe, and
    // later calls only read the map, so several threads can use it at once. The keys must match
    // the subject names of the content files.
    static const std::map<std::string, Recipe> table = {
        {"t1", {4, [](int w, int) { return splashEmblem(w); }}},
        {"t2", {5, [](int w, int h) { return paintCreature(lookFor("quenlip"), "happy", w, h); }}},
        {"lightBar",
         {2,
          [](int w, int h) {
              Canvas art(w, h);
              for (int i = 5; i >= 1; --i) {
                  // From the first disc to the last, t falls from 1 to 0.2. The height shrinks to
                  // a fifth but the width only to 0.76, so the light stays a flat band, while
                  // alpha rises from about 51 to 214.
                  const double t = i / 5.0;
                  Rgba col = mix(rgb(0xffffff), rgb(0x7ae8ff), t);
                  col.a = static_cast<std::uint8_t>(255 * (1 - t * 0.8));
                  art.fillEllipse(w / 2.0, h / 2.0, w / 2.0 * (0.7 + 0.3 * t), h / 2.0 * t, col);
              }
              return art;
          }}},
        {"zentivolveLight", {3, [](int w, int) { return glow(w, rgb(0xffffff), rgb(0xfff0a0), 8); }}},
        {"arrow", {3, arrow}},
        {"hand", {3, hand}},
        {"expBar", {2, [](int w, int h) { return barFrame(w, h, 83, 237, 9, 35, "EXP", rgb(0x3a6ad8)); }}},
        {"healthBar", {2, [](int w, int h) { return barFrame(w, h, 56, 226, 14, 32, "HP", rgb(0xd84a4a)); }}},
        {"ready", {7, [](int w, int h) { return banner(w, h, "READY", "", rgb(0x3a8ee8), rgb(0xfff060)); }}},
        {"count", {7, [](int w, int h) { return banner(w, h, "COUNT", "SHAKE!", rgb(0xf08a2a), rgb(0xffffff)); }}},
        {"fight", {7, [](int w, int h) { return banner(w, h, "FIGHT", "", rgb(0xd83c3c), rgb(0xfff060)); }}},
        {"changeGlimmet",
         {7, [](int w, int h) { return banner(w, h, "CHANGE", "SWAP PARTNER", rgb(0x3aaa4e), rgb(0xffffff)); }}},
        {"esc", {7, [](int w, int h) { return banner(w, h, "ESC", "RUN AWAY", rgb(0x6a6a8a), rgb(0xffffff)); }}},
        {"energyBall", {4, [](int w, int) { return energyBall(w); }}},
        {"glimmetAttack", {3, fireball}},
        {"youLose",
         {3,
          [](int w, int h) {
              Canvas art(w, h);
              // The 28 is a glyph height of 7 rows at scale 4; the title below likewise subtracts
              // 14 for scale 2.
              PixelFont::drawBold(art, "YOU LOSE", w / 2, (h - 28) / 2, rgb(0xff4a4a), kInk, 4);
              return art;
          }}},
        {"cleanBeam", {3, [](int w, int h) { return beam(w, h, rgb(0xffffff), rgb(0x6ae8ff)); }}},
        {"beam", {2, [](int w, int h) { return beam(w, h, rgb(0xffffff), rgb(0xffe070)); }}},
        {"gear", {3, [](int w, int) { return gear(w); }}},
        {"backButton", {6, [](int w, int h) { return banner(w, h, "BACK", "", rgb(0x3a8ee8), rgb(0xffffff)); }}},
        {"scrollViewLine", {2, rowLine}},
        {"delete",
         {3,
          [](int w, int h) {
              Canvas art(w, h);
              art.fillRoundedRect(0, 0, w, h, 4, kInk);
              art.fillRoundedRect(1, 1, w - 2, h - 2, 3, rgb(0xd83c3c));
              art.fillRect(2, 2, w - 4, 2, rgb(0xff8a7a));
              // Unlike drawBold, which is given the middle of the text, this call takes its left
              // edge, so half of the spare width is worked out here.
              PixelFont::draw(art, "DELETE", (w - PixelFont::textWidth("DELETE")) / 2, (h - 7) / 2, kWhite);
              return art;
          }}},
        {"title",
         {4,
          [](int w, int h) {
              Canvas art(w, h);
              PixelFont::drawBold(art, "CHOOSE ONE!", w / 2, (h - 14) / 2, rgb(0xfff060), kInk, 2);
              return art;
          }}},
        {"portal", {2, portal}},
    };
    return table;
}

} // namespace

Canvas paintInterfaceImage(const game::content::ContentFile& file)
{
    const auto it = recipes().find(file.subject);
    // A subject without a recipe stops this image with an error that names its path, instead of
    // leaving a blank picture.
    if (it == recipes().end()) {
        throw std::logic_error("no picture for " + file.path);
    }
    const int p = it->second.pixel;
    // Rounding up makes the scaled picture at least as large as the file. A width of 100 at pixel
    // size 3 gives 34 art pixels, or 102 scaled, and the crop then starts at column 1.
    const Canvas art = it->second.paint((file.width + p - 1) / p, (file.height + p - 1) / p);
    Canvas out(file.width, file.height);
    const Canvas big = art.scaledUp(p);
    // Centre the grid on the file so rounding leaves equal margins.
    out.paste(big.cropped((big.width() - file.width) / 2, (big.height() - file.height) / 2, file.width, file.height), 0,
              0);
    return out;
}

} // namespace assetgen
