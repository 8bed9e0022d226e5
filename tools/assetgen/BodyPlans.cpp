// The body plans. Each is built from a few shaded parts placed by the creature's height, so
// one plan serves every stage: babies are mostly head, grown forms taller with smaller heads.

#include "tools/assetgen/CreatureParts.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

namespace {

// Turns the stage into a growth factor from 0 to 1 that the plans use to blend proportions: stage
// 1 gives 0, stage 3 gives 0.4, and stage 6 or more gives 1.
double grown(const BodyContext& b)
{
    return std::clamp((b.look.stage - 1) / 5.0, 0.0, 1.0);
}

// Wide frames get stockier creatures, so a grown form fills the picture it was given.
double stocky(const BodyContext& b)
{
    // A square or narrow frame gives 1, 130 by 100 gives 1.3, and anything wider than 1.45 times
    // its height is held at 1.45. The height must not be zero.
    return std::clamp(b.width / b.height, 1.0, 1.45);
}

// Draws a pair of legs with feet for an upright body. The vertical radius is 0.55 of the length
// rather than half, so each leg overlaps the hip and the ground line a little and leaves no gap.
void legs(const BodyContext& b, double hipX, double hipY, double spread, double length, double thick, const Tones& near,
          const Tones& far)
{
    // The two legs move by the same amount in opposite directions. With a spread of 10 and a step
    // of 1 the swing is 8: the far leg goes from +5 to -3 and the near one from -5 to +3, so they
    // cross.
    const double swing = b.pose.step * spread * 0.8;
    // The far leg first, then the near one over it.
    b.part(hipX + spread * 0.5 - swing, hipY + length * 0.5, thick, length * 0.55, far);
    // The foot is wider than the leg and moved toward smaller x, the side the creatures face.
    b.part(hipX + spread * 0.5 - swing - thick * 0.3, b.groundY - thick * 0.45, thick * 1.3, thick * 0.6, far);
    b.part(hipX - spread * 0.5 + swing, hipY + length * 0.5, thick, length * 0.55, near);
    b.part(hipX - spread * 0.5 + swing - thick * 0.3, b.groundY - thick * 0.45, thick * 1.3, thick * 0.6, near);
}

// Little arms either side of a round body (they rise when happy), and the face on it.
void stubbyArmsAndFace(const BodyContext& b, double cx, double cy, double r, double ry, double armY, double spread)
{
    // Arms are drawn after the body, so they lie on its edge. The caller works out armY, since
    // each plan raises its arms by a different amount.
    b.part(cx - r * spread, armY, r * 0.17, r * 0.23, b.skin);
    b.part(cx + r * spread, armY, r * 0.17, r * 0.23, b.skin);
    drawFace(b, cx, cy - ry * 0.05, r * 0.9, false);
}

} // namespace

// A round creature whose body is also its head. Parts are painted from back to front: tail, feet
// and headgear come before the body so that it hides where they join, and belly, antennae, arms
// and face go on top.
void drawBlob(const BodyContext& b)
{
    const double h = b.height * 0.78;
    // The tighter of the height and width bounds wins. At height 100 the first gives 39; a width
    // of 100 allows 42, so 39 is used, while a width of 80 cuts it to 33.6.
    const double r = std::min(h * 0.5, b.width * 0.42);
    const double ry = r * b.pose.squash;
    const double lift = b.pose.lift * b.height;
    const double cx = b.groundX + b.pose.lean * b.height;
    // Measured from the squashed radius, so the body's lowest point stays 0.18 r above the ground
    // when squash changes; only the top moves. Lift raises the whole body.
    const double cy = b.groundY - ry - r * 0.18 - lift;
    if (b.look.has(tail)) {
        drawTail(b, cx + r * 0.7, cy + ry * 0.45, r * 0.7, r * 0.2);
    }
    // Two stubby feet.
    const double swing = b.pose.step * r * 0.25;
    // The feet step in opposite directions and take the same lift as the body, so they leave the
    // ground with it.
    b.part(cx - r * 0.45 + swing, b.groundY - r * 0.17 - lift, r * 0.3, r * 0.18, b.skin);
    b.part(cx + r * 0.45 - swing, b.groundY - r * 0.17 - lift, r * 0.3, r * 0.18, b.skin);
    drawHeadgear(b, cx, cy, r * 0.95);
    b.part(cx, cy, r, ry, b.skin);
    b.layer.shadedEllipse(cx - r * 0.1, cy + ry * 0.45, r * 0.6, ry * 0.42, b.belly);
    if (b.look.has(antennae)) {
        for (double side : {-1.0, 1.0}) {
            // Each antenna starts near the top of the body and leans outward. With r at 39 the
            // base is 11.7 from the centre and the tip 25.35, with the tip 23.4 above the base.
            const double bx = cx + side * r * 0.3, by = cy - ry * 0.9;
            const double tx = bx + side * r * 0.35, ty = by - r * 0.6;
            b.layer.line(bx, by, tx, ty, b.line, std::max(1.0, r * 0.08));
            b.part(tx, ty, r * 0.13, r * 0.13, b.accent);
        }
    }
    // Resting arms sit 0.2 ry below the centre; fully raised ones sit 0.3 ry above it, since y
    // grows downward.
    stubbyArmsAndFace(b, cx, cy, r, ry, cy + ry * (0.2 - 0.5 * b.pose.armRaise), 0.95);
}

// An upright creature with a separate head. Sizes are fractions of the height blended by growth,
// and positions are chained from the ground to hip, torso and head. The drawing order is the depth
// order, so moving a call changes what covers what.
void drawBiped(const BodyContext& b)
{
    const double g = grown(b);
    const double H = b.height;
    const double lift = b.pose.lift * H;
    // Legs grow from 0.16 to 0.22 of the height. Squash shortens both legs and torso, and since
    // everything above is placed from the hip, the figure sinks toward its feet.
    const double legLen = H * (0.16 + 0.06 * g) * b.pose.squash;
    const double bodyRy = H * (0.2 + 0.05 * g) * b.pose.squash;
    // Height 100, width 150, fully grown: 24 times 1.45 is 34.8, below the width bound of 45. The
    // bound matters in narrow frames, where the body would otherwise run out of the picture.
    const double bodyRx = std::min(b.width * 0.3, H * (0.19 + 0.05 * g) * stocky(b));
    const double headR = H * (0.21 - 0.05 * g);
    const double cx = b.groundX;
    const double hipY = b.groundY - legLen - lift;
    // Less than a full radius above the hip, so the torso overlaps the tops of the legs.
    const double bodyCy = hipY - bodyRy * 0.65;
    const double lean = b.pose.lean * H;
    // The head takes 1.4 times the lean, the torso 0.6 and the legs none, so the figure bends over
    // its feet instead of sliding sideways. Parts fixed to the torso must use the same 0.6.
    const double headCx = cx - bodyRx * 0.35 + lean * 1.4;
    const double headCy = bodyCy - bodyRy * 0.85 - headR * 0.6;
    const bool armoured = b.look.has(armour);

    if (b.look.has(wings)) {
        drawWings(b, cx + bodyRx * 0.1, bodyCy - bodyRy * 0.4, std::min(H * (0.26 + 0.06 * g), b.width * 0.42),
                  b.pose.armRaise > 0.5);
    }
    if (b.look.has(tail)) {
        drawTail(b, cx + bodyRx * 0.5, hipY - bodyRy * 0.2, H * (0.25 + 0.1 * g), bodyRy * 0.35);
    }
    // Far arm behind the body.
    const double armY = bodyCy - bodyRy * (0.15 + 0.75 * b.pose.armRaise);
    // Without a raise the arm is 0.15 of the torso's radius above its centre; with a full raise it
    // is 0.9.
    b.part(cx + bodyRx * 0.95 + lean * 0.5, armY, bodyRx * 0.25, bodyRy * 0.42, b.skin);
    // The far leg is built from the skin's shade colour, which sets it apart from the near one.
    legs(b, cx, hipY, bodyRx * 1.0, legLen, bodyRx * 0.32, b.skin, tonesOf(b.skin.shade));
    if (b.look.has(spikes)) {
        // Drawn before the torso, which covers the bases. The last argument grows by integer
        // division: 3 at stage 1, 5 at stages 4 and 5, 6 at stage 6.
        drawSpikes(b, cx + lean * 0.6, bodyCy, bodyRx, bodyRy, 3 + b.look.stage / 2);
    }
    b.part(cx + lean * 0.6, bodyCy, bodyRx, bodyRy, b.skin);
    b.layer.shadedEllipse(cx - bodyRx * 0.2 + lean * 0.6, bodyCy + bodyRy * 0.15, bodyRx * 0.6, bodyRy * 0.72, b.belly);
    if (armoured) {
        // Plates across the chest.
        for (int i = 0; i < 3; ++i) {
            // The three plates lie at -0.35, +0.05 and +0.45 of the torso's radius from its
            // centre, and reach further toward the front than the back.
            const double y = bodyCy - bodyRy * 0.35 + i * bodyRy * 0.4;
            b.layer.line(cx - bodyRx * 0.7 + lean * 0.6, y, cx + bodyRx * 0.3 + lean * 0.6, y, b.accent.shade,
                         std::max(1.0, bodyRy * 0.08));
        }
    }
    drawHeadgear(b, headCx, headCy, headR);
    b.part(headCx, headCy, headR * 1.08, headR, b.skin);
    // A short muzzle for the grown forms, under the face.
    if (g > 0.1) {
        // Growth is 0 at stage 1 and already 0.2 at stage 2, so the threshold leaves out the first
        // stage alone. It is painted before the face so that the mouth lies on top.
        b.layer.shadedEllipse(headCx - headR * 0.55, headCy + headR * 0.45, headR * 0.5, headR * 0.32,
                              tonesOf(b.skin.light));
    }
    drawFace(b, headCx, headCy, headR, false);
    // Near arm in front; a raised arm swings out past the face.
    const double armOut = bodyRx * (0.85 + 0.45 * b.pose.armRaise);
    // The distance grows from 0.85 to 1.3 of the torso's half-width as the arm rises.
    b.part(cx - armOut + lean * 1.2, armY + bodyRy * 0.1, bodyRx * 0.26, bodyRy * 0.42, b.skin);
    // Applies to tailless creatures; one that has both traits gets no flame from this call.
    if (b.look.has(flame) && !b.look.has(tail)) {
        b.layer.fillEllipse(headCx, headCy - headR * 1.2, headR * 0.3, headR * 0.4, b.accent.base);
    }
}

// A four-legged creature seen from the side, with its head toward smaller x. Far legs, body, near
// legs and head are painted in that order to give depth.
void drawQuadruped(const BodyContext& b)
{
    const double g = grown(b);
    const double H = b.height;
    const double lift = b.pose.lift * H;
    const double bodyRx = std::min(b.width * 0.34, H * (0.34 + 0.06 * g) * stocky(b));
    const double bodyRy = H * (0.2 + 0.03 * g) * b.pose.squash;
    const double legLen = H * 0.2 * b.pose.squash;
    // Moved back from the middle to make room for the head, which reaches well past the front of
    // the body.
    const double cx = b.groundX + bodyRx * 0.15;
    // Only 0.7 of the body's radius is added to the leg length, so the underside hangs over the
    // tops of the legs.
    const double bodyCy = b.groundY - legLen - bodyRy * 0.7 - lift;
    const double lean = b.pose.lean * H;
    const double headR = H * (0.2 - 0.02 * g);
    const double headCx = cx - bodyRx * 0.9 + lean * 1.5;
    // A wide mouth lowers the head by 0.3 of its radius.
    const double headCy = bodyCy - bodyRy * 0.6 - headR * 0.3 + (b.pose.mouth == Mouth::wide ? headR * 0.3 : 0);
    const double thick = bodyRx * 0.16;
    const Tones far = tonesOf(b.skin.shade);

    if (b.look.has(tail)) {
        drawTail(b, cx + bodyRx * 0.85, bodyCy - bodyRy * 0.2, H * 0.28, bodyRy * 0.28);
    }
    // Far legs, body, near legs.
    const double swing = b.pose.step * thick * 1.6;
    // The far pair is set back by 0.7 of a leg's thickness and swings against the near pair, so
    // both pairs stay visible while walking.
    for (double hx : {cx - bodyRx * 0.55, cx + bodyRx * 0.55}) {
        b.part(hx + thick * 0.7 - swing, bodyCy + bodyRy * 0.4 + legLen * 0.5, thick, legLen * 0.6, far);
    }
    // One call serves both traits, so a creature with crest and spikes does not get two rows.
    if (b.look.has(crest) || b.look.has(spikes)) {
        drawSpikes(b, cx, bodyCy, bodyRx * 0.95, bodyRy, 3 + b.look.stage / 2);
    }
    b.part(cx, bodyCy, bodyRx, bodyRy, b.skin);
    b.layer.shadedEllipse(cx - bodyRx * 0.1, bodyCy + bodyRy * 0.4, bodyRx * 0.7, bodyRy * 0.45, b.belly);
    if (b.look.has(armour)) {
        for (int i = 0; i < 3; ++i) {
            // The three lines are spread evenly around the body's centre, at -0.4, 0 and +0.4 of
            // its half-length.
            const double x = cx - bodyRx * 0.4 + i * bodyRx * 0.4;
            b.layer.line(x, bodyCy - bodyRy * 0.85, x + bodyRx * 0.1, bodyCy + bodyRy * 0.2, b.accent.base,
                         std::max(1.0, bodyRx * 0.06));
        }
    }
    // Leg and foot share the same swing, but the foot's height comes from the ground, independent
    // of the body.
    for (double hx : {cx - bodyRx * 0.6, cx + bodyRx * 0.5}) {
        b.part(hx + swing, bodyCy + bodyRy * 0.5 + legLen * 0.5, thick, legLen * 0.62, b.skin);
        b.part(hx + swing - thick * 0.3, b.groundY - thick * 0.4, thick * 1.2, thick * 0.5, b.belly);
    }
    if (b.look.has(mane)) {
        // Larger than the head and set behind it; the head painted next covers the front, leaving
        // a rim.
        b.part(headCx + headR * 0.7, headCy + headR * 0.2, headR * 1.0, headR * 1.1, b.accent);
    }
    drawHeadgear(b, headCx, headCy, headR);
    b.part(headCx, headCy, headR * 1.05, headR, b.skin);
    b.part(headCx - headR * 0.8, headCy + headR * 0.35, headR * 0.5, headR * 0.38, b.belly);
    // The nose keeps a radius of at least 1 so that it does not vanish on small frames.
    b.layer.fillEllipse(headCx - headR * 1.15, headCy + headR * 0.2, std::max(1.0, headR * 0.1),
                        std::max(1.0, headR * 0.1), b.line);
    if (b.look.has(tusks)) {
        b.partPolygon({{headCx - headR * 0.9, headCy + headR * 0.55},
                       {headCx - headR * 1.5, headCy + headR * 0.2},
                       {headCx - headR * 0.7, headCy + headR * 0.75}},
                      tonesOf(b.look.accent));
    }
    // Moved back and up from the head's centre, which keeps the eyes clear of the snout.
    drawFace(b, headCx + headR * 0.15, headCy - headR * 0.1, headR, true);
}

// A bird from the side: tail fan, legs, body, head, beak and finally the wing, each over the one
// before. The beak takes the place of a mouth, so the shared face is drawn with an altered pose.
void drawBird(const BodyContext& b)
{
    const double g = grown(b);
    const double H = b.height;
    const double lift = b.pose.lift * H;
    // The vertical radius follows from this one, so the full stockiness would enlarge the bird
    // both ways. The square root softens it: a ratio of 1.44 gives 1.2.
    const double bodyR = std::min(b.width * 0.3, H * (0.26 + 0.04 * g) * std::sqrt(stocky(b)));
    const double bodyRy = bodyR * 0.95 * b.pose.squash;
    const double legLen = H * (0.12 + 0.04 * g) * b.pose.squash;
    const double cx = b.groundX + bodyR * 0.1;
    const double bodyCy = b.groundY - legLen - bodyRy * 0.9 - lift;
    const double lean = b.pose.lean * H;
    const double headR = H * (0.2 - 0.03 * g);
    const double headCx = cx - bodyR * 0.55 + lean * 1.5;
    const double headCy = bodyCy - bodyRy * 0.85 - headR * 0.35;

    if (b.look.has(tail)) {
        for (int i = 0; i < 3; ++i) {
            // The feathers fan out at -0.5, -0.15 and 0.2 radians, from upward to slightly
            // downward, and the middle one takes the accent colour.
            const double a = -0.5 + i * 0.35;
            const double len = H * (0.22 + 0.06 * g);
            b.partPolygon({{cx + bodyR * 0.6, bodyCy},
                           {cx + bodyR * 0.6 + std::cos(a) * len, bodyCy + std::sin(a) * len - len * 0.2},
                           {cx + bodyR * 0.6 + std::cos(a + 0.25) * len * 0.9,
                            bodyCy + std::sin(a + 0.25) * len * 0.9 - len * 0.1}},
                          i == 1 ? b.accent : b.skin);
        }
    }
    // Thin legs with three toes.
    const double swing = b.pose.step * bodyR * 0.3;
    for (double side : {0.25, -0.25}) {
        // The sign of side picks the direction, so the legs step against each other. Both ends of
        // the line use this x, which keeps the leg upright.
        const double lx = cx + side * bodyR + (side > 0 ? -swing : swing);
        b.layer.line(lx, bodyCy + bodyRy * 0.8, lx, b.groundY - 1, rgb(0xf0a030), std::max(1.0, bodyR * 0.1));
        b.layer.line(lx - bodyR * 0.22, b.groundY - 1, lx + bodyR * 0.12, b.groundY - 1, rgb(0xf0a030),
                     std::max(1.0, bodyR * 0.1));
    }
    b.part(cx, bodyCy, bodyR, bodyRy, b.skin);
    b.layer.shadedEllipse(cx - bodyR * 0.3, bodyCy + bodyRy * 0.2, bodyR * 0.6, bodyRy * 0.65, b.belly);
    if (b.look.has(spikes) || b.look.has(leaf)) {
        drawSpikes(b, cx, bodyCy, bodyR, bodyRy, 3);
    }
    drawHeadgear(b, headCx, headCy, headR);
    b.part(headCx, headCy, headR, headR, b.skin);
    // Beak, open for eating and attacks.
    const bool open = b.pose.mouth == Mouth::wide || b.pose.mouth == Mouth::open;
    const Tones beak = tonesOf(rgb(0xffb030));
    const double bx = headCx - headR * 0.8, by = headCy + headR * 0.15;
    // The upper half lengthens from 0.75 to 0.95 of the head's radius with growth, and its tip
    // lifts by 0.15 when open.
    b.partPolygon({{bx + headR * 0.2, by - headR * 0.3},
                   {bx - headR * (0.75 + 0.2 * g), by + (open ? -headR * 0.15 : 0)},
                   {bx + headR * 0.2, by + headR * 0.05}},
                  beak);
    // The lower half opens further: its tip drops from 0.1 to 0.45 of the head's radius.
    b.partPolygon({{bx + headR * 0.2, by + headR * 0.1},
                   {bx - headR * 0.5, by + (open ? headR * 0.45 : headR * 0.1)},
                   {bx + headR * 0.2, by + headR * 0.3}},
                  tonesOf(beak.shade));
    // A copy, because the context is const and the caller's pose must keep its real mouth.
    Pose facePose = b.pose;
    facePose.mouth = Mouth::small;
    // Filled by position, with height before width. Both are doubles, so swapping them would
    // compile and merely draw wrongly.
    const BodyContext faceOnly{b.layer, b.look, facePose, b.groundX, b.groundY, b.height,
                               b.width, b.skin, b.belly,  b.accent,  b.line};
    // The beak is the mouth; keep only eyes and cheeks.
    drawFace(faceOnly, headCx + headR * 0.25, headCy - headR * 0.05, headR, true);
    // The wing over the body, raised when cheering or striking.
    const bool raised = b.pose.armRaise > 0.5;
    // Raising moves the wing's two rear corners up, the upper from 0.1 to 1.4 radii above the
    // centre, while the two front corners stay attached to the body.
    b.partPolygon({{cx - bodyR * 0.2, bodyCy - bodyRy * 0.3},
                   {cx + bodyR * 0.9, bodyCy - bodyRy * (raised ? 1.4 : 0.1)},
                   {cx + bodyR * 0.75, bodyCy + bodyRy * (raised ? -0.5 : 0.6)},
                   {cx + bodyR * 0.1, bodyCy + bodyRy * 0.45}},
                  tonesOf(b.skin.shade));
}

// A legless creature hovering over the ground, with one round shape for head and body. Wings and
// tail are painted first so that the body hides where they begin.
void drawFloater(const BodyContext& b)
{
    const double g = grown(b);
    const double H = b.height;
    // The round body is not flattened here, so squash becomes a drop instead. At height 100 and
    // squash 0.8 the bob is -6, which puts the body 6 lower.
    const double bob = b.pose.lift * H + (b.pose.squash < 1 ? -(1 - b.pose.squash) * H * 0.3 : 0);
    const double r = std::min(b.width * 0.34, H * (0.3 + 0.02 * g) * std::sqrt(stocky(b)));
    const double ry = r * 0.95;
    const double hover = H * 0.12;
    const double lean = b.pose.lean * H;
    const double cx = b.groundX + lean;
    // The extra room below is for the tail. With height 100 and r 30 the centre is 48 above the
    // ground and the tail's tip reaches down 44.2, so it just clears the ground.
    const double cy = b.groundY - hover - r * 1.2 - bob;

    if (b.look.has(wings)) {
        // Fairy wings, one pair either side, behind the body.
        const double flap = b.pose.armRaise > 0.5 ? -r * 0.25 : 0;
        const Rgba edge = b.accent.shade;
        const Rgba glass = rgb(0xfff4ff, 215);
        for (double side : {-1.0, 1.0}) {
            for (const auto& [dx, dy, wx, wy] :
                 {std::array{0.95, -0.45, 0.62, 0.48}, std::array{0.8, 0.3, 0.42, 0.34}}) {
                // The upper wing has a negative dy and takes the full flap; the lower one takes
                // 0.3 of it. Multiplying by side mirrors the pair.
                const double ex = cx + side * r * dx, ey = cy + r * dy + flap * (dy < 0 ? 1 : 0.3);
                // The same ellipse, one pixel larger and painted first, becomes the outline of the
                // glass.
                b.layer.fillEllipse(ex, ey, r * wx + 1, r * wy + 1, edge);
                b.layer.fillEllipse(ex, ey, r * wx, r * wy, glass);
                b.layer.fillEllipse(ex + side * r * wx * 0.3, ey, r * wx * 0.35, r * wy * 0.35, b.accent.light);
            }
        }
    }
    // A wavy tail below the round head-body.
    const double sway = (b.pose.step + b.pose.tilt * 10) * r * 0.15;
    // The top edge stays still under the body, while the lower points move with sway and the
    // middle tip moves 1.5 times as far, so the tail bends rather than slides.
    b.partPolygon({{cx - r * 0.85, cy + ry * 0.2},
                   {cx + r * 0.85, cy + ry * 0.2},
                   {cx + r * 0.5 + sway, cy + ry * 1.3},
                   {cx + r * 0.2 + sway, cy + ry * 1.05},
                   {cx + sway * 1.5, cy + ry * 1.55},
                   {cx - r * 0.25 + sway, cy + ry * 1.05},
                   {cx - r * 0.55 + sway, cy + ry * 1.3}},
                  b.skin);
    drawHeadgear(b, cx, cy, r * 0.95);
    b.part(cx, cy, r, ry, b.skin);
    b.layer.shadedEllipse(cx - r * 0.15, cy + ry * 0.35, r * 0.55, ry * 0.45, b.belly);
    // The arms move from 0.4 ry below the centre to 0.3 above it.
    stubbyArmsAndFace(b, cx, cy, r, ry, cy + ry * (0.4 - 0.7 * b.pose.armRaise), 1.0);
}

// An insect with a broad shell and its head at the front. Wings and stinger go behind the shell,
// markings on top of it, and the head last, so that it overlaps the shell's front edge.
void drawBug(const BodyContext& b)
{
    const double g = grown(b);
    const double H = b.height;
    const double lift = b.pose.lift * H;
    const double shellRx = std::min(b.width * 0.36, H * (0.36 + 0.05 * g) * stocky(b));
    const double shellRy = H * (0.3 + 0.03 * g) * b.pose.squash;
    const double legLen = H * 0.12;
    const double cx = b.groundX + shellRx * 0.2;
    // Less than a full shell radius is added to the leg length, so the shell's lower edge covers
    // the upper ends of the legs.
    const double cy = b.groundY - legLen - shellRy * 0.75 - lift;
    const double lean = b.pose.lean * H;
    const double headR = H * (0.27 - 0.03 * g);
    const double headCx = cx - shellRx * 0.75 + lean * 1.5;
    const double headCy = cy - shellRy * 0.15;

    if (b.look.has(wings)) {
        const Rgba glass = rgb(0xd8f4ff, 190);
        const double flap = b.pose.armRaise > 0.5 ? -shellRy * 0.5 : 0;
        for (double off : {0.0, shellRx * 0.35}) {
            // The outline comes first and the glass is one pixel smaller on each radius. The shell
            // drawn later hides the lower part of both wings.
            b.layer.fillEllipse(cx + off, cy - shellRy * 1.1 + flap, shellRx * 0.45, shellRy * 0.7, b.line);
            b.layer.fillEllipse(cx + off, cy - shellRy * 1.1 + flap, shellRx * 0.45 - 1, shellRy * 0.7 - 1, glass);
        }
    }
    if (b.look.has(stinger)) {
        b.partPolygon({{cx + shellRx * 0.8, cy - shellRy * 0.1},
                       {cx + shellRx * 1.45, cy + shellRy * 0.4},
                       {cx + shellRx * 0.75, cy + shellRy * 0.45}},
                      tonesOf(b.look.accent));
    }
    // Six legs, alternating as it walks.
    for (int i = 0; i < 3; ++i) {
        const double lx = cx - shellRx * 0.5 + i * shellRx * 0.5;
        // The middle leg swings against the outer two. Only the lower end moves, so the joint
        // under the shell stays in place.
        const double sw = (i % 2 == 0 ? 1 : -1) * b.pose.step * shellRx * 0.15;
        b.layer.line(lx, cy + shellRy * 0.5, lx - shellRx * 0.15 + sw, b.groundY - 1, b.line,
                     std::max(1.5, shellRx * 0.1));
    }
    b.part(cx, cy, shellRx, shellRy, b.skin);
    // Shell stripes or spots.
    b.layer.line(cx + shellRx * 0.05, cy - shellRy * 0.95, cx + shellRx * 0.05, cy + shellRy * 0.6, b.skin.shade,
                 std::max(1.0, shellRx * 0.06));
    // Older bugs have more spots: 2 at stage 1, 4 at stage 4 and 5 at stage 6.
    for (int i = 0; i < 2 + b.look.stage / 2; ++i) {
        const double a = 0.7 + i * 1.1;
        // The angle advances by 1.1 radians from 0.7. Beyond pi the sine turns negative, and the
        // absolute value keeps those spots on the upper half of the shell.
        b.layer.fillEllipse(cx + std::cos(a) * shellRx * 0.55, cy - std::abs(std::sin(a)) * shellRy * 0.45,
                            shellRx * 0.12, shellRy * 0.12, b.look.accent);
    }
    if (b.look.has(stinger)) {
        // Wasp bands across the back.
        for (int i = 0; i < 3; ++i) {
            const double x = cx + shellRx * (0.05 + i * 0.28);
            // Each band starts 2 pixels lower than the one before, following the shell's slope
            // toward the back.
            b.layer.line(x, cy - shellRy * 0.9 + i * 2, x + shellRx * 0.08, cy + shellRy * 0.5, b.look.accent,
                         std::max(1.0, shellRx * 0.1));
        }
    }
    if (b.look.has(spikes) || b.look.has(armour)) {
        // Painted after the shell, unlike on the biped and quadruped, so the spikes lie on top of
        // it.
        drawSpikes(b, cx, cy, shellRx, shellRy, 3);
    }
    b.layer.shadedEllipse(cx - shellRx * 0.1, cy + shellRy * 0.55, shellRx * 0.7, shellRy * 0.3, b.belly);
    if (b.look.has(antennae)) {
        for (double side : {0.0, 1.0}) {
            // The pair is not mirrored: both antennae sweep forward from different bases, the
            // second less strongly, as fits a head seen from the side.
            const double bx = headCx - headR * 0.2 + side * headR * 0.5, by = headCy - headR * 0.8;
            const double tx = bx - headR * (0.8 - side * 0.3), ty = by - headR * 1.1;
            b.layer.line(bx, by, tx, ty, b.line, std::max(1.0, headR * 0.12));
            b.part(tx, ty, headR * 0.16, headR * 0.16, b.accent);
        }
    }
    if (b.look.has(horns)) {
        // One forward horn whose tip rises from 1.1 to 1.3 of the head's radius with growth; the
        // head covers its base.
        b.partPolygon({{headCx - headR * 0.6, headCy - headR * 0.5},
                       {headCx - headR * 1.6, headCy - headR * (1.1 + 0.2 * g)},
                       {headCx - headR * 0.9, headCy - headR * 0.1}},
                      b.accent);
    }
    b.part(headCx, headCy, headR, headR * 0.95, b.skin);
    drawFace(b, headCx + headR * 0.1, headCy, headR, false);
    // Called for a crown alone, since horns and antennae have their own shapes above, and after
    // the head so that it sits on top.
    if (b.look.has(crown)) {
        drawHeadgear(b, headCx, headCy, headR);
    }
}

// A fish swimming above the ground with its head toward smaller x. Tail and top fin come before
// the body, which hides their roots; the side fin and face come after it.
void drawFish(const BodyContext& b)
{
    const double g = grown(b);
    const double H = b.height;
    const double bob = b.pose.lift * H;
    const double rx = std::min(b.width * 0.38, H * (0.34 + 0.04 * g) * stocky(b));
    const double ry = H * (0.25 + 0.02 * g) * b.pose.squash;
    const double hover = H * 0.14;
    const double lean = b.pose.lean * H;
    const double cx = b.groundX + rx * 0.1 + lean;
    const double cy = b.groundY - hover - ry * 1.2 - bob;
    // The outer points of the tail move by the full flick, the notch by 0.3 of it and the root not
    // at all, so the tail turns around the body's end.
    const double flick = b.pose.step * ry * 0.35;

    // Tail fin, then the top fin, the body and a side fin.
    b.partPolygon({{cx + rx * 0.75, cy},
                   {cx + rx * 1.4, cy - ry * 0.8 + flick},
                   {cx + rx * 1.25, cy + flick * 0.3},
                   {cx + rx * 1.4, cy + ry * 0.8 + flick}},
                  b.accent);
    // The tip rises from 1.5 to 1.8 times the body's radius as the fish grows.
    b.partPolygon(
        {{cx - rx * 0.3, cy - ry * 0.8}, {cx + rx * 0.1, cy - ry * (1.5 + 0.3 * g)}, {cx + rx * 0.55, cy - ry * 0.7}},
        b.accent);
    if (b.look.has(spikes)) {
        drawSpikes(b, cx, cy, rx, ry, 4);
    }
    b.part(cx, cy, rx, ry, b.skin);
    b.layer.shadedEllipse(cx - rx * 0.15, cy + ry * 0.4, rx * 0.65, ry * 0.45, b.belly);
    // A few scales along the flank.
    for (int i = 0; i < 4; ++i) {
        // Odd and even scales alternate between two rows, 0.05 and 0.25 of the radius above the
        // centre line.
        b.layer.fillEllipse(cx + rx * (0.1 + i * 0.16), cy - ry * (0.25 - (i % 2) * 0.2), std::max(1.0, ry * 0.09),
                            std::max(1.0, ry * 0.09), b.skin.light);
    }
    const double finUp = b.pose.armRaise * ry * 0.6;
    // The front corner is fixed; the other two rise with the arm value, so the fin takes the place
    // of a raised arm.
    b.partPolygon({{cx - rx * 0.1, cy + ry * 0.2},
                   {cx + rx * 0.35, cy + ry * 0.55 - finUp},
                   {cx + rx * 0.2, cy + ry * 0.85 - finUp}},
                  b.accent);
    if (b.look.has(crown)) {
        // There is no separate head, so the crown goes over the front part of the body.
        drawHeadgear(b, cx - rx * 0.4, cy - ry * 0.3, ry * 0.8);
    }
    // Sized from the vertical radius, the shorter one, so that the face fits inside the long body.
    drawFace(b, cx - rx * 0.45, cy - ry * 0.05, ry * 0.95, false);
}

// An egg made of two overlapping ellipses, a round base and a narrower top, then decorated. Their
// heights are chosen so that the base ends exactly at cy + ry and the top at cy - ry.
void drawEgg(const BodyContext& b)
{
    const double H = b.height * 0.9;
    const double rx = std::min(b.width * 0.4, H * 0.36);
    const double ry = H * 0.46;
    const double cx = b.groundX;
    const double cy = b.groundY - ry - b.pose.lift * b.height;
    // The narrower top: a smaller ellipse over the round base.
    b.layer.fillEllipse(cx, cy + ry * 0.12, rx + 1, ry * 0.88 + 1, b.line);
    // Both outlines are painted before either filling. Otherwise the top's outline would cut a
    // line across the base.
    b.layer.fillEllipse(cx, cy - ry * 0.2, rx * 0.82 + 1, ry * 0.8 + 1, b.line);
    b.layer.shadedEllipse(cx, cy + ry * 0.12, rx, ry * 0.88, b.skin);
    b.layer.shadedEllipse(cx, cy - ry * 0.2, rx * 0.82, ry * 0.8, b.skin);
    b.layer.fillEllipse(cx - rx * 0.4, cy - ry * 0.45, rx * 0.16, ry * 0.22, b.belly.base);
    const Tones spot = tonesOf(b.look.accent);
    // Each row is an x and y offset and a size, all as fractions of the egg's radii, so the
    // pattern scales with the picture.
    const double spotsAt[][3] = {
        {-0.35, 0.2, 0.22}, {0.4, -0.15, 0.18}, {0.1, 0.55, 0.2}, {-0.05, -0.55, 0.14}, {0.5, 0.45, 0.12}};
    for (const auto& s : spotsAt) {
        b.layer.shadedEllipse(cx + s[0] * rx, cy + s[1] * ry, s[2] * rx * 1.1, s[2] * rx, spot);
    }
    // A zig-zag band in the line's colour.
    const double bandY = cy + ry * 0.05;
    // Even pieces run from low to high and odd ones back down, so neighbouring ends meet. Six
    // steps of 0.32 rx span from -0.95 to +0.97 of the half-width.
    for (int i = 0; i < 6; ++i) {
        const double x0 = cx - rx * 0.95 + i * rx * 0.32;
        b.layer.line(x0, bandY + (i % 2 ? -1 : 1) * ry * 0.06, x0 + rx * 0.32, bandY + (i % 2 ? 1 : -1) * ry * 0.06,
                     spot.shade, std::max(1.0, rx * 0.06));
    }
}

} // namespace assetgen
