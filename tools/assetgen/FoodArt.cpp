// Food for the feeding menu and the meal animations, and the droppings.

#include "game/home/CreatureCatalogue.hpp"
#include "tools/assetgen/Artwork.hpp"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

constexpr Rgba kInk = rgb(0x2a1420);

// Removes round bites from the right side of a picture: `bites` of them, 0 for whole.
void bite(Canvas& art, int bites)
{
    const int w = art.width(), h = art.height();
    for (int i = 0; i < bites; ++i) {
        // The bites alternate in height and move inwards: their centres lie at 0.95, 0.75 and 0.55
        // of the width, and at 0.35, 0.65 and 0.35 of the height.
        const double cx = w * (0.95 - i * 0.2), cy = h * (0.35 + (i % 2) * 0.3);
        const double r = w * 0.24;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Adding 0.5 measures from the middle of the pixel, and comparing squares avoids a
                // square root.
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) < r * r) {
                    art.set(x, y, Rgba{});
                }
            }
        }
    }
}

// Up to two bites are cut out of a whole apple; from three on, a separate core is drawn instead.
// The stem, leaf and outline are shared by both forms.
Canvas apple(int w, int h, int bites)
{
    Canvas art(w, h);
    const double cx = w / 2.0, cy = h * 0.58, r = std::min(w, h) * 0.38;
    if (bites >= 3) {
        // Only the core is left.
        art.shadedEllipse(cx, cy, r * 0.28, r * 0.8, tonesOf(rgb(0xfff0c0)));
        art.shadedEllipse(cx, cy - r * 0.75, r * 0.4, r * 0.2, tonesOf(rgb(0xd83a3a)));
        art.shadedEllipse(cx, cy + r * 0.75, r * 0.38, r * 0.2, tonesOf(rgb(0xd83a3a)));
    } else {
        const Tones red = tonesOf(rgb(0xe83a3a));
        // Two overlapping ellipses, shifted left and right by the same amount, form the two lobes.
        art.shadedEllipse(cx - r * 0.35, cy, r * 0.7, r * 0.85, red);
        art.shadedEllipse(cx + r * 0.35, cy, r * 0.7, r * 0.85, red);
        art.fillEllipse(cx - r * 0.5, cy - r * 0.4, r * 0.14, r * 0.22, rgb(0xffffff));
        // The holes must exist before the next step, which finds the flesh by looking for edges
        // beside empty pixels.
        bite(art, bites);
        // Bitten flesh shows pale.
        if (bites > 0) {
            Canvas flesh(w, h);
            flesh.fillEllipse(cx, cy, r * 0.95, r * 0.8, rgb(0xfff2c8));
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Picks the last opaque pixel before a gap on its right, which is the left rim
                    // of a bite. The flesh ellipse is a little smaller than the apple, so the
                    // outer skin on the right mostly keeps its red. A recoloured pixel stays
                    // opaque, so the pale rim is one pixel thick.
                    if (art.at(x, y).opaque() && !art.at(x + 1, y).opaque() && flesh.at(x, y).opaque()) {
                        art.set(x, y, rgb(0xfff2c8));
                    }
                }
            }
        }
    }
    // The stem and leaf come after the bites, so no bite can cut into them.
    art.fillRect(static_cast<int>(cx) - 1, static_cast<int>(cy - r * 1.25), 2, static_cast<int>(r * 0.5),
                 rgb(0x6a3a1a));
    art.shadedPolygon({{cx + 1, cy - r * 1.0}, {cx + r * 0.8, cy - r * 1.35}, {cx + r * 0.5, cy - r * 0.85}},
                      tonesOf(rgb(0x5ad06a)));
    // Outlining last makes the ink follow the bitten shape instead of the whole fruit.
    art.outline(kInk);
    return art;
}

Canvas pizza(int w, int h, int bites)
{
    Canvas art(w, h);
    // A slice, point down, crust on top.
    const double top = h * 0.15, bottom = h * 0.9;
    art.shadedPolygon({{w * 0.1, top}, {w * 0.9, top}, {w * 0.5, bottom}}, tonesOf(rgb(0xffd040)));
    art.shadedEllipse(w * 0.5, top, w * 0.42, h * 0.09, tonesOf(rgb(0xd88a3a)));
    const double dots[][2] = {{0.35, 0.35}, {0.62, 0.33}, {0.5, 0.55}, {0.45, 0.72}};
    for (const auto& d : dots) {
        art.shadedEllipse(w * d[0], h * d[1], w * 0.08, w * 0.08, tonesOf(rgb(0xd8343a)));
    }
    art.set(static_cast<int>(w * 0.3), static_cast<int>(h * 0.5), rgb(0x5ab84a));
    art.set(static_cast<int>(w * 0.6), static_cast<int>(h * 0.45), rgb(0x5ab84a));
    // Bites are taken from the point upwards.
    for (int i = 0; i < bites; ++i) {
        // The first three bites are centred at 0.9, 0.68 and 0.46 of the height, each with a
        // radius of a fifth of the width. They clear toppings as well as cheese, so they have to
        // come after both.
        const double cy = bottom - i * h * 0.22;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if ((x + 0.5 - w * 0.5) * (x + 0.5 - w * 0.5) + (y + 0.5 - cy) * (y + 0.5 - cy) <
                    (w * 0.2) * (w * 0.2)) {
                    art.set(x, y, Rgba{});
                }
            }
        }
    }
    art.outline(kInk);
    return art;
}

Canvas wholePizza(int w, int h)
{
    Canvas art(w, h);
    const double cx = w / 2.0, cy = h / 2.0;
    art.shadedEllipse(cx, cy, w * 0.46, h * 0.42, tonesOf(rgb(0xd88a3a)));
    art.shadedEllipse(cx, cy, w * 0.4, h * 0.36, tonesOf(rgb(0xffd040)));
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 0.9 radians end at 5.4, short of a full turn, so no two toppings share an
        // angle. Even ones sit at 0.55 of the distance, which gives four inside and three outside.
        const double a = i * 0.9;
        art.shadedEllipse(cx + std::cos(a) * w * 0.24 * (i % 2 ? 1 : 0.55),
                          cy + std::sin(a) * h * 0.22 * (i % 2 ? 1 : 0.55), w * 0.06, w * 0.06, tonesOf(rgb(0xd8343a)));
    }
    for (int i = 0; i < 3; ++i) {
        // 2.094 radians is a third of a turn. The cuts use the same radii as the cheese ellipse,
        // so they stop where the crust begins.
        const double a = i * 2.094 + 0.3;
        art.line(cx, cy, cx + std::cos(a) * w * 0.4, cy + std::sin(a) * h * 0.36, rgb(0xe0a030));
    }
    art.outline(kInk);
    return art;
}

// Three ellipses are stacked from the widest at the bottom to the narrowest, then capped with a
// tip. Frame 1 differs from the others only in the direction of the stink lines.
Canvas poop(int w, int h, int frame)
{
    Canvas art(w, h);
    const double cx = w / 2.0, base = h * 0.92;
    const Tones brown = tonesOf(rgb(0x9a6a3a));
    const double r = w * 0.36;
    art.shadedEllipse(cx, base - r * 0.45, r, r * 0.48, brown);
    art.shadedEllipse(cx + 1, base - r * 1.05, r * 0.74, r * 0.4, brown);
    art.shadedEllipse(cx, base - r * 1.5, r * 0.48, r * 0.32, brown);
    art.shadedPolygon(
        {{cx - r * 0.3, base - r * 1.6}, {cx + r * 0.35, base - r * 2.2}, {cx + r * 0.3, base - r * 1.55}}, brown);
    // The outline is drawn before the stink lines, so they get no dark edge.
    art.outline(rgb(0x3a2010));
    // Stink lines wave one way, then the other.
    const double sway = frame == 1 ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
        const double x = cx + (i - 1) * r * 0.8;
        for (int k = 0; k < 3; ++k) {
            // Each piece starts where the one below it ended. With sway 1 the first runs from 1.5
            // left to 1.5 right and the second runs back, which makes a zigzag.
            const double y0 = base - r * 2.3 - k * h * 0.07;
            art.line(x + sway * ((k % 2) ? 1.5 : -1.5), y0, x - sway * ((k % 2) ? 1.5 : -1.5), y0 - h * 0.07,
                     rgb(0x9ad86a));
        }
    }
    return art;
}

// Splits "apple3" into its food and bite count.
int framePhase(const std::string& pose)
{
    // Only the last character counts, so "apple3" gives 2 and "apple1" gives 0. A pose ending in 0
    // would give -1 and is held at 0. The empty test comes first because back() needs a character.
    return pose.empty() ? 0 : std::max(0, pose.back() - '1');
}

} // namespace

Canvas paintFood(const game::content::ContentFile& file, const ArtSources& sources)
{
    if (file.group == game::content::ContentGroup::foodImage) {
        const int p = 4;
        // Sizes round down to whole art pixels; the remainder becomes a margin when the picture is
        // centred below.
        const int w = file.width / p, h = file.height / p;
        const Canvas art = file.subject == "apple" ? apple(w, h, 0) : wholePizza(w, h);
        Canvas out(file.width, file.height);
        const Canvas big = art.scaledUp(p);
        out.draw(big, (file.width - big.width()) / 2, (file.height - big.height()) / 2);
        return out;
    }
    // A sheet of equal frames, one pose per frame as the catalogue lists them.
    const std::string entry = file.subject + "SpriteOptions";
    const auto poses = sources.catalogue.framePoses.find(entry);
    const int fw = static_cast<int>(std::lround(file.frameWidth)), fh = static_cast<int>(std::lround(file.frameHeight));
    // The frame width must round to at least 1, since it divides here. A sheet narrower than one
    // frame still gets one column.
    const int columns = std::max(1, file.width / fw);
    Canvas sheet(file.width, file.height);
    const int p = 3;
    for (int n = 0; n < file.frameCount; ++n) {
        const std::string pose =
            poses != sources.catalogue.framePoses.end() && n < static_cast<int>(poses->second.size())
                ? poses->second[static_cast<std::size_t>(n)]
                : "";
        // A frame without a listed pose takes its own index as the bite count, so the food shrinks
        // frame by frame.
        const int bites = pose.empty() ? n : framePhase(pose);
        const Canvas art =
            (file.subject == "apple" ? apple(fw / p, fh / p, bites) : pizza(fw / p, fh / p, bites)).scaledUp(p);
        // Frames fill a row before starting the next: with 2 columns, frame 3 lands in column 1 of
        // row 1. Each picture is centred in its cell.
        sheet.draw(art, (n % columns) * fw + (fw - art.width()) / 2, (n / columns) * fh + (fh - art.height()) / 2);
    }
    return sheet;
}

Canvas paintPoopSheet(const game::content::ContentFile& file)
{
    const int fw = static_cast<int>(std::lround(file.frameWidth)), fh = static_cast<int>(std::lround(file.frameHeight));
    const int p = 4;
    Canvas sheet(file.width, file.height);
    for (int n = 0; n < file.frameCount; ++n) {
        const Canvas art = poop(fw / p, fh / p, n).scaledUp(p);
        // Frames are stacked in one column, and spare rows go above the picture so it rests on the
        // bottom of its frame.
        sheet.draw(art, (fw - art.width()) / 2, n * fh + (fh - art.height()));
    }
    return sheet;
}

} // namespace assetgen
