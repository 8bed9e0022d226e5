/*
 * Turns a creature's look and a frame name into a finished picture. The frame name gives a pose,
 * the body plan picks the routine that paints the body on an empty layer, and that layer is
 * swayed, outlined and laid over a floor shadow before the pose's effect goes on top. For a sheet
 * frame this happens on a small art grid, which is then enlarged by a whole factor, placed in the
 * frame's full picture and cropped to the visible part. The order of layers matters: the outline
 * must follow the sway, and egg cracks test the alpha of what is already painted.
 */
#include "tools/assetgen/CreaturePainter.hpp"

#include "tools/assetgen/CreatureParts.hpp"
#include "tools/assetgen/PixelFont.hpp"
#include "tools/assetgen/Pose.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// A plus sign with arms of length s. The white centre is set last, or the arms would cover it.
void sparkle(Canvas& c, int x, int y, int s, Rgba colour)
{
    c.line(x - s, y, x + s, y, colour);
    c.line(x, y - s, x, y + s, colour);
    c.set(x, y, rgb(0xffffff));
}

// Effects are painted on a canvas of their own, so that the dark outline at the end goes round
// them and not round the creature again. Cracks are the exception: they are written straight into
// the creature's picture.
void drawEffect(Canvas& c, const Pose& pose, const CreatureLook& look, int w, int h)
{
    // The unit that most effect sizes are multiples of: a height of 64 gives 4, and anything below
    // 48 gives 2.
    const int s = std::max(2, h / 16);
    const Rgba edge = rgb(0x2a1a3a);
    Canvas fx(w, h);
    switch (pose.effect) {
    case Effect::none:
        return;
    case Effect::sleepZ:
        // The division is a whole-number one and gives 0 when s is 2, hence the floor of 1 on the
        // letter scale.
        PixelFont::draw(fx, "Z", w - 6 * std::max(1, s / 3) - 2, h / 6, rgb(0xffffff), std::max(1, s / 3));
        PixelFont::draw(fx, "Z", w - 12 * std::max(1, s / 3), h / 3, rgb(0xd8e8ff), std::max(1, s / 4));
        break;
    case Effect::sparkle:
        sparkle(fx, w / 6, h / 5, s, rgb(0xffe040));
        sparkle(fx, w - w / 6, h / 4, s, rgb(0xffe040));
        sparkle(fx, w - w / 4, h / 10, s / 2 + 1, rgb(0xffffff));
        break;
    case Effect::heart: {
        const int x = w - w / 5, y = h / 6;
        fx.fillEllipse(x - s * 0.5, y, s * 0.6, s * 0.6, rgb(0xff5a8a));
        fx.fillEllipse(x + s * 0.5, y, s * 0.6, s * 0.6, rgb(0xff5a8a));
        fx.fillPolygon({{x - s * 1.1, y + s * 0.2}, {x + s * 1.1, y + s * 0.2}, {x + 0.0, y + s * 1.4}}, rgb(0xff5a8a));
        break;
    }
    case Effect::sweat:
        fx.fillEllipse(w * 0.72, h * 0.3, s * 0.5, s * 0.75, rgb(0x8ad8ff));
        // The triangle's base crosses the middle of the ellipse, which turns the round drop into
        // one with a pointed top.
        fx.fillPolygon({{w * 0.72 - s * 0.45, h * 0.3}, {w * 0.72 + s * 0.45, h * 0.3}, {w * 0.72, h * 0.3 - s * 1.3}},
                       rgb(0x8ad8ff));
        break;
    case Effect::stink:
        // Wavy fumes rising behind, low down.
        for (int i = 0; i < 2; ++i) {
            const double x = w * (0.86 + i * 0.08);
            for (int k = 0; k < 3; ++k) {
                // The sides swap with each k, so a segment starts where the one before ended: k =
                // 0 runs from -0.3 s to +0.3 s, k = 1 back again.
                fx.line(x + (k % 2 ? s * 0.3 : -s * 0.3), h * 0.92 - k * s * 0.7, x + (k % 2 ? -s * 0.3 : s * 0.3),
                        h * 0.92 - (k + 1) * s * 0.7, rgb(0xb8e88a));
            }
        }
        break;
    case Effect::impact: {
        const double x = w * 0.78, y = h * 0.35;
        std::vector<Point> star;
        // Sixteen points, 22.5 degrees apart, with radii of 1.6 s and 0.7 s in turn, make a star
        // with eight tips.
        for (int i = 0; i < 16; ++i) {
            const double a = i * 3.14159265 / 8;
            const double r = (i % 2 == 0 ? 1.6 : 0.7) * s;
            star.push_back({x + std::cos(a) * r, y + std::sin(a) * r});
        }
        fx.fillPolygon(star, rgb(0xffe040));
        fx.fillEllipse(x, y, s * 0.5, s * 0.5, rgb(0xffffff));
        break;
    }
    case Effect::puff:
        // Dust kicked up behind a lunge.
        for (int i = 0; i < 3; ++i) {
            fx.fillEllipse(w * (0.78 + i * 0.07), h - 3 - i * s * 0.5, s * (0.8 - i * 0.15), s * (0.6 - i * 0.1),
                           rgb(0xf4f0e8, 230));
        }
        fx.line(w * 0.05, h * 0.45, w * 0.2, h * 0.45, rgb(0xffffff));
        fx.line(w * 0.02, h * 0.55, w * 0.16, h * 0.55, rgb(0xffffff));
        break;
    case Effect::shakeLines:
        for (int side : {-1, 1}) {
            const double x = w / 2.0 + side * w * 0.4;
            fx.line(x, h * 0.2, x + side * s * 0.6, h * 0.3, rgb(0xffffff));
            fx.line(x + side * s * 0.2, h * 0.35, x + side * s * 0.9, h * 0.4, rgb(0xffffff));
        }
        break;
    case Effect::crack1:
    case Effect::crack2:
    case Effect::crack3: {
        // Cracks run down from the top of the shell and grow as it hatches.
        const int level = pose.effect == Effect::crack1 ? 1 : pose.effect == Effect::crack2 ? 2 : 3;
        const double thickness = std::max(1.0, w / 36.0);
        Canvas cracks(w, h);
        for (int crack = 0; crack < (level == 3 ? 2 : 1); ++crack) {
            double x = w * (crack == 0 ? 0.46 : 0.6), y = h * 0.2;
            // Levels 1, 2 and 3 take 4, 6 and 8 zigzag steps, each 6% of the height. Starting at
            // 20%, the cracks reach 44%, 56% and 68% of the way down. The second crack appears at
            // level 3 only.
            for (int k = 0; k < 2 + level * 2; ++k) {
                const double nx = x + (k % 2 ? 1 : -1) * w * 0.05, ny = y + h * 0.06;
                cracks.line(x, y, nx, ny, rgb(0x2a1a2a), thickness);
                x = nx;
                y = ny;
            }
        }
        // Only on the shell, never in the air above it.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Full alpha rules out empty pixels and the see-through floor shadow. The pixel
                // above must be solid too, so the shell's top edge stays whole.
                if (cracks.at(x, y).opaque() && c.at(x, y).a == 255 && c.at(x, y - 1).a == 255) {
                    c.set(x, y, cracks.at(x, y));
                }
            }
        }
        if (level == 3) {
            sparkle(fx, static_cast<int>(w * 0.2), static_cast<int>(h * 0.2), s, rgb(0xffe040));
            sparkle(fx, static_cast<int>(w * 0.8), static_cast<int>(h * 0.25), s, look.accent);
        }
        break;
    }
    }
    fx.outline(edge);
    c.draw(fx, 0, 0);
}

// Sways the picture sideways: rows shift in proportion to their height above the floor.
Canvas tilted(const Canvas& in, double tilt)
{
    if (tilt == 0) {
        return in;
    }
    Canvas out(in.width(), in.height());
    for (int y = 0; y < in.height(); ++y) {
        // With a tilt of 0.1 and a height of 40, the top row moves 4 pixels and the bottom row
        // rounds to 0, so the feet stay put.
        const int shift = static_cast<int>(std::lround(tilt * (in.height() - y)));
        for (int x = 0; x < in.width(); ++x) {
            out.set(x + shift, y, in.at(x, y));
        }
    }
    return out;
}

} // namespace

Canvas paintCreature(const CreatureLook& look, std::string_view frameName, int width, int height)
{
    const Pose pose = poseFor(frameName);
    Canvas layer(width, height);
    const Rgba line = darker(look.body, 0.72);
    // Filled by position, so these values must keep the order of the struct's fields. The body is
    // painted into layer through this context. On a 40 x 50 grid the four numbers are 20, 48, 42
    // and 36.
    BodyContext body{layer,
                     look,
                     pose,
                     width / 2.0,
                     height - 2.0,
                     height * 0.84,
                     width - 4.0,
                     tonesOf(look.body),
                     tonesOf(look.belly),
                     tonesOf(look.accent),
                     line};
    // There is no default: a new body plan needs its own case, or only the shadow and the effect
    // would be painted.
    switch (look.plan) {
    case BodyPlan::blob:
        drawBlob(body);
        break;
    case BodyPlan::biped:
        drawBiped(body);
        break;
    case BodyPlan::quadruped:
        drawQuadruped(body);
        break;
    case BodyPlan::bird:
        drawBird(body);
        break;
    case BodyPlan::floater:
        drawFloater(body);
        break;
    case BodyPlan::bug:
        drawBug(body);
        break;
    case BodyPlan::fish:
        drawFish(body);
        break;
    case BodyPlan::egg:
        drawEgg(body);
        break;
    }
    // Outlined after the sway, because shifting the rows would break up an edge drawn earlier.
    Canvas shaped = tilted(layer, pose.tilt);
    shaped.outline(line);
    // A soft shadow on the floor, under everything.
    Canvas out(width, height);
    // Half the shadow's width; floaters and fish get a narrower one. At a width of 50 it is 14 for
    // them and 18 for the others.
    const double shadowW = width * (look.plan == BodyPlan::floater || look.plan == BodyPlan::fish ? 0.28 : 0.36);
    out.fillEllipse(width / 2.0, height - 2.5, shadowW, std::max(1.5, height * 0.035), rgb(0x1a0a2a, 70));
    out.draw(shaped, 0, 0);
    drawEffect(out, pose, look, width, height);
    return out;
}

Canvas paintFrame(const CreatureLook& look, std::string_view frameName, const FrameGeometry& frame,
                  const CreatureScale& scale)
{
    const int p = std::max(1, scale.pixel);
    const int room = std::min(scale.roomWidth, frame.visibleWidth);
    // With 3 sheet pixels per art pixel, a room of 50 gives 16 art pixels, which become 48 again
    // after scaling. The floor of 4 keeps a tiny frame from getting an empty grid.
    const int artW = std::max(4, room / p);
    const int artH = std::max(4, scale.standingHeight / p);
    const Canvas art = paintCreature(look, frameName, artW, artH).scaledUp(p);
    Canvas picture(frame.pictureWidth, frame.pictureHeight);
    // Centred on the picture, but never outside the visible part when a trim is off-centre.
    const int centred = (frame.pictureWidth - art.width()) / 2;
    // In a picture 100 wide whose visible part starts at 40 and is 50 wide, art 48 wide would be
    // centred at 26 and is moved to 40. The inner max keeps the upper limit from dropping below
    // the lower one, which std::clamp requires, when the art is wider than the visible part.
    const int x = std::clamp(centred, frame.visibleX,
                             std::max(frame.visibleX, frame.visibleX + frame.visibleWidth - art.width()));
    // Art taller than the visible part starts above it, so the crop below takes off the top and
    // keeps the feet.
    const int y = frame.visibleY + frame.visibleHeight - art.height();
    picture.draw(art, x, y);
    return picture.cropped(frame.visibleX, frame.visibleY, frame.visibleWidth, frame.visibleHeight);
}

} // namespace assetgen
