// The home screen's button bar in six colour sets, and the ten room backgrounds with their
// settings thumbnails.

#include "tools/assetgen/Artwork.hpp"

#include <cmath>
#include <map>
#include <string>

namespace assetgen {

namespace {

// An unknown set name gets the same colour as "blue".
Rgba setColour(const std::string& set)
{
    static const std::map<std::string, int> colours = {{"darkBlue", 0x2f3fa8}, {"green", 0x3aaa4e},
                                                       {"purple", 0x8e4ccc},   {"red", 0xd83c3c},
                                                       {"yellow", 0xf2c21e},   {"blue", 0x3a8ee8}};
    const auto it = colours.find(set);
    return rgb(it == colours.end() ? 0x3a8ee8 : it->second);
}

// Icons in white on the button face, drawn on a 60 x 73 art grid.
void icon(Canvas& c, const std::string& name, Rgba ink, Rgba face)
{
    // Shared centre of the icons, a little above the middle of the grid. Details drawn in face,
    // the button's own colour, look like cuts through the ink.
    const int cx = 30, cy = 33;
    if (name == "stats") {
        // A heart over a little bar chart: how the creature is doing.
        c.fillEllipse(cx - 5, cy - 9, 5.5, 5.5, ink);
        c.fillEllipse(cx + 5, cy - 9, 5.5, 5.5, ink);
        c.fillPolygon({{cx - 10.5, cy - 7}, {cx + 10.5, cy - 7}, {cx + 0.0, cy + 4}}, ink);
        for (int i = 0; i < 3; ++i) {
            // Bars of height 5, 9 and 13. Subtracting bh from the bottom row makes them all stand
            // on the baseline drawn below.
            const int bh = 5 + i * 4;
            c.fillRect(cx - 12 + i * 9, cy + 16 - bh, 6, bh, ink);
        }
        c.fillRect(cx - 14, cy + 16, 28, 2, ink);
    } else if (name == "food") {
        // An apple with its leaf.
        c.fillEllipse(cx - 4, cy + 2, 9, 10, ink);
        c.fillEllipse(cx + 4, cy + 2, 9, 10, ink);
        c.fillEllipse(cx - 3, cy - 2, 2.5, 3.5, face);
        c.fillRect(cx - 1, cy - 14, 3, 7, ink);
        c.fillPolygon({{cx + 2, cy - 10}, {cx + 11, cy - 15}, {cx + 7, cy - 7}}, ink);
    } else if (name == "clean") {
        // A broom sweeping bubbles.
        c.line(cx + 10, cy - 16, cx - 3, cy + 3, ink, 3);
        c.fillPolygon({{cx - 8, cy - 1}, {cx + 2, cy + 7}, {cx - 6, cy + 17}, {cx - 17, cy + 10}}, ink);
        for (int i = 0; i < 4; ++i) {
            // Four strokes in the face colour split the broom head into bristles.
            c.line(cx - 14 + i * 3, cy + 9 + i, cx - 9 + i * 3, cy + 15 - i, face);
        }
        c.ring(cx + 10, cy + 10, 4, 4, 1.2, ink);
        c.ring(cx + 15, cy + 2, 2.5, 2.5, 1, ink);
    } else if (name == "medical") {
        // A first-aid cross in a ring.
        c.ring(cx, cy, 16, 16, 2.5, ink);
        // The odd sizes centre both bars on pixel (30, 33): this one covers columns 27 to 33 and
        // rows 22 to 44.
        c.fillRect(cx - 3, cy - 11, 7, 23, ink);
        c.fillRect(cx - 11, cy - 3, 23, 7, ink);
    } else {
        // Two crossed swords.
        for (int s : {-1, 1}) {
            // s mirrors the x offsets, so one set of numbers draws both blade, guard and grip. Any
            // name not matched above ends up here.
            c.line(cx - 13 * s, cy - 14, cx + 9 * s, cy + 9, ink, 3);
            c.line(cx + 6 * s, cy + 12, cx + 12 * s, cy + 6, ink, 2);
            c.line(cx + 10 * s, cy + 10, cx + 14 * s, cy + 15, ink, 3);
        }
    }
}

Canvas buttonArt(const std::string& set, const std::string& name)
{
    const Rgba base = setColour(set);
    const Rgba edge = darker(base, 0.7);
    Canvas art(60, 73);
    // A chunky key: dark rim, a thick lower lip for depth, a lighter face and a shine.
    art.fillRoundedRect(1, 3, 58, 69, 9, edge);
    // Each layer covers most of the one before, so the order matters. This one ends at row 68 and
    // the face at row 62, and the six rows between them form the lip.
    art.fillRoundedRect(3, 5, 54, 64, 8, darker(base, 0.35));
    art.fillRoundedRect(3, 5, 54, 58, 8, base);
    art.fillRoundedRect(6, 7, 48, 10, 5, lighter(base, 0.25));
    art.fillRect(10, 9, 14, 2, lighter(base, 0.6));
    const Rgba ink = set == "yellow" ? rgb(0xfffbe8) : rgb(0xffffff);
    // The icon gets its own transparent canvas, so that tinted and outline see its shape alone and
    // not the button.
    Canvas glyph(60, 73);
    icon(glyph, name, ink, base);
    // The shadow is taken before the outline is added, so it has the bare icon's shape. Drawn
    // first and offset by (1, 2), it shows only where the icon does not cover it.
    Canvas shadow = glyph.tinted(darker(base, 0.5));
    art.draw(shadow, 1, 2);
    glyph.outline(darker(base, 0.6));
    art.draw(glyph, 0, 0);
    return art;
}

struct RoomColours {
    Rgba wallTop, wallBottom, pattern, floor, floorLine, trim;
};

RoomColours roomColours(const std::string& name)
{
    // Derives the plank lines and the trim from the floor colour, so these rooms need just four
    // values.
    auto plain = [](int top, int bottom, int pattern, int floor) {
        return RoomColours{
            rgb(top), rgb(bottom), rgb(pattern), rgb(floor), darker(rgb(floor), 0.25), lighter(rgb(floor), 0.3)};
    };
    if (name == "red")
        return plain(0xb83a3a, 0xf07a5a, 0xffa080, 0x8a3a3a);
    if (name == "yellow")
        return plain(0xe8a820, 0xfff0a0, 0xfff8d0, 0xb07a30);
    if (name == "green")
        return plain(0x3a9a4a, 0xa8e890, 0xd0ffc0, 0x4a7a3a);
    if (name == "purple")
        return plain(0x6a3aa8, 0xc090f0, 0xe0c8ff, 0x5a3a7a);
    if (name == "blueandpurple")
        return plain(0x3a5ad8, 0xb070e8, 0xe0d0ff, 0x4a3a8a);
    // The dark rooms list all six colours. darker mixes towards 0x20103a, which would leave lines
    // barely distinct from a floor such as 0x1a1014.
    if (name == "blackandred")
        return {rgb(0x120c14), rgb(0x2a1418), rgb(0xd83a3a), rgb(0x1a1014), rgb(0x5a1a1a), rgb(0xff5a4a)};
    if (name == "blackandpurple")
        return {rgb(0x100c18), rgb(0x22142e), rgb(0xa050e8), rgb(0x161020), rgb(0x4a2a6a), rgb(0xc080ff)};
    if (name == "blackandgreen")
        return {rgb(0x0c120e), rgb(0x14241a), rgb(0x3ad86a), rgb(0x101a12), rgb(0x1a5a2a), rgb(0x6aff8a)};
    if (name == "blackandblue")
        return {rgb(0x0c0e18), rgb(0x141c30), rgb(0x3a8ae8), rgb(0x10141e), rgb(0x1a3a6a), rgb(0x6ab8ff)};
    return plain(0x2a6ad8, 0x90d0ff, 0xd8f0ff, 0x3a5a9a); // blue
}

Canvas roomArt(const std::string& name, int w, int h)
{
    // The room is painted back to front, each layer covering the last: wall, pattern, window,
    // skirting, floor, rug. Sizes mostly follow w and h, so one routine serves both backgrounds
    // and thumbnails.
    const RoomColours rc = roomColours(name);
    Canvas art(w, h);
    // The floor meets the wall a little below the creature's feet on the home screen.
    const int horizon = static_cast<int>(h * 0.6);
    // Dividing by bands - 1 makes the last band exactly wallBottom: with a horizon of 80, y = 79
    // gives floor(7.9) / 7 = 1.
    const int bands = 8;
    for (int y = 0; y < horizon; ++y) {
        // Banded gradient, in steps like a palette would have.
        const double t = std::floor(static_cast<double>(y) / horizon * bands) / (bands - 1);
        art.fillRect(0, y, w, 1, mix(rc.wallTop, rc.wallBottom, t));
    }
    // Wallpaper diamonds and twinkles.
    const int step = std::max(6, w / 9);
    // Odd rows start half a step in, which staggers the diamonds. They reach 2 below y, so
    // stopping short of horizon - 4 keeps them clear of the 3-pixel skirting.
    for (int y = step / 2, row = 0; y < horizon - 4; y += step, ++row) {
        for (int x = (row % 2) * step / 2; x < w + step; x += step) {
            // The pattern colour moves 55% of the way to the wall's colour at this height, so the
            // diamonds stay faint all the way down.
            const Rgba p = mix(rc.pattern, mix(rc.wallTop, rc.wallBottom, static_cast<double>(y) / horizon), 0.55);
            // The + 0.0 terms turn the int coordinates into doubles, as a braced Point does not
            // accept a non-constant int.
            art.fillPolygon({{x - 2.0, y + 0.0}, {x + 0.0, y - 2.0}, {x + 2.0, y + 0.0}, {x + 0.0, y + 2.0}}, p);
            // Along a row, one diamond in three gets a twinkle at full pattern strength, and
            // adding row shifts which one from row to row.
            if ((x / step + row) % 3 == 0) {
                art.set(x + step / 2, y + step / 3, rc.pattern);
            }
        }
    }
    // A window with a view, on the wall behind.
    const int winW = w / 4, winH = h / 7, winX = w / 8, winY = h / 7;
    // The frame is a filled rectangle 2 pixels larger on each side; the sky painted next leaves
    // only its border showing.
    art.fillRect(winX - 2, winY - 2, winW + 4, winH + 4, rc.floorLine);
    art.fillRect(winX, winY, winW, winH, rgb(0x9ad8ff));
    art.fillRect(winX, winY + winH * 2 / 3, winW, winH / 3, rgb(0x6ac86a));
    art.fillEllipse(winX + winW * 0.7, winY + winH * 0.3, winW * 0.12, winW * 0.12, rgb(0xfff080));
    art.fillRect(winX + winW / 2 - 1, winY, 2, winH, rc.floorLine);
    art.fillRect(winX, winY + winH / 2 - 1, winW, 2, rc.floorLine);
    // Skirting, then the floor in planks that run towards the viewer.
    art.fillRect(0, horizon - 3, w, 3, rc.trim);
    art.fillRect(0, horizon, w, 1, rc.floorLine);
    for (int y = horizon + 1; y < h; ++y) {
        const double t = static_cast<double>(y - horizon) / (h - horizon);
        // t stays below 1, so the floor brightens in four steps: 0, 0.25, 0.5 and 0.75 of the way
        // to the lighter tone.
        art.fillRect(0, y, w, 1, mix(rc.floor, lighter(rc.floor, 0.12), std::floor(t * 4) / 4));
    }
    for (int i = -6; i <= 6; ++i) {
        // Plank edges fan out from a spacing of w / 10 at the horizon to w / 4 at the bottom. With
        // w = 100, i = 2 runs from x = 70 to x = 100; whatever leaves the canvas is dropped.
        art.line(w / 2.0 + i * w / 10.0, horizon, w / 2.0 + i * w / 4.0, h, rc.floorLine);
    }
    for (int k = 1; k < 5; ++k) {
        // Squaring k widens the gaps towards the viewer: over a floor 50 rows deep the joints fall
        // 2, 8, 18 and 32 rows below the horizon.
        const int y = horizon + (h - horizon) * k * k / 25;
        art.fillRect(0, y, w, 1, rc.floorLine);
    }
    // A round rug where the creature stands.
    const double rugY = horizon + (h - horizon) * 0.2;
    // The rug's centre lies 20% down the floor and its half-height is 14%, so it stays below the
    // wall. The slightly smaller ellipse painted next leaves this one visible as a rim.
    art.fillEllipse(w / 2.0, rugY, w * 0.36, (h - horizon) * 0.14, rc.floorLine);
    art.fillEllipse(w / 2.0, rugY, w * 0.34, (h - horizon) * 0.12, mix(rc.pattern, rc.floor, 0.35));
    art.ring(w / 2.0, rugY, w * 0.28, (h - horizon) * 0.09, 1, rc.trim);
    return art;
}

} // namespace

Canvas paintButton(const game::content::ContentFile& file)
{
    // The subject is read as "set/name". Without a slash, npos + 1 wraps to 0 and both parts
    // become the whole string.
    const auto slash = file.subject.find('/');
    const Canvas art = buttonArt(file.subject.substr(0, slash), file.subject.substr(slash + 1));
    // Doubling gives 120 x 146 pixels; the crop then trims that to the file's size, or pads it
    // with transparency on the right and bottom.
    return art.scaledUp(2).cropped(0, 0, file.width, file.height);
}

Canvas paintBackground(const game::content::ContentFile& file)
{
    const bool thumb = file.group == game::content::ContentGroup::backgroundThumb;
    const int pixel = thumb ? 2 : 8;
    // Rounding up makes the enlarged art cover the whole file: a width of 100 at 8 pixels each
    // needs 13 columns, 104 pixels, and the crop below removes the extra 4.
    const int w = (file.width + pixel - 1) / pixel, h = (file.height + pixel - 1) / pixel;
    Canvas art = roomArt(file.subject, w, h);
    if (thumb) {
        // The white border is one art pixel wide, drawn before scaling, so it comes out 2 pixels
        // wide in the thumbnail.
        art.fillRect(0, 0, w, 1, rgb(0xffffff));
        art.fillRect(0, h - 1, w, 1, rgb(0xffffff));
        art.fillRect(0, 0, 1, h, rgb(0xffffff));
        art.fillRect(w - 1, 0, 1, h, rgb(0xffffff));
    }
    return art.scaledUp(pixel).cropped(0, 0, file.width, file.height);
}

} // namespace assetgen
