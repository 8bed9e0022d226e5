/*
 * Paints the pieces that creature bodies are put together from: outlined shapes, faces, headgear,
 * wings, tails and back spikes. Each piece takes the canvas, look, pose and colour tones from a
 * BodyContext and paints straight onto its layer, so the order of calls is the stacking order and
 * a later piece covers an earlier one. Sizes are mostly fractions of the radius, span or thickness
 * passed in, with small minimums so that details survive on a tiny art grid. Creatures face left
 * and y grows downwards, so the face shifts towards smaller x while wings and tail reach towards
 * larger x.
 */
#include "tools/assetgen/CreatureParts.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr Rgba kWhite = rgb(0xffffff);
constexpr Rgba kBlush = rgb(0xff8aa0, 200);
constexpr Rgba kMouth = rgb(0x5a1a2a);
constexpr Rgba kTongue = rgb(0xff6a7a);
} // namespace

// Paints a flat ellipse in the line colour, then a shaded one that is a pixel smaller all round.
// The rim left over separates this part from whatever it overlaps.
void BodyContext::part(double cx, double cy, double rx, double ry, const Tones& tones) const
{
    layer.fillEllipse(cx, cy, rx + 1, ry + 1, line);
    layer.shadedEllipse(cx, cy, rx, ry, tones);
}

void BodyContext::partPolygon(const std::vector<Point>& points, const Tones& tones) const
{
    // The edge: the same polygon pushed out by a pixel in every direction.
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        // Each pass moves a fresh copy. Moving one copy along would add the offsets up, and the
        // second pass would land back on the original place.
        std::vector<Point> moved = points;
        for (Point& p : moved) {
            p.x += dx;
            p.y += dy;
        }
        layer.fillPolygon(moved, line);
    }
    layer.shadedPolygon(points, tones);
}

namespace {

// The front eye is the one nearer the snout. The angry and squeezed shapes are mirrored by this
// flag, so that a pair of eyes slants towards the middle; the other shapes ignore it.
void eye(const BodyContext& b, double x, double y, double size, bool front)
{
    Canvas& c = b.layer;
    const double s = std::max(1.5, size);
    const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
    switch (b.pose.eyes) {
    case Eyes::open:
    case Eyes::wide:
    case Eyes::angry: {
        const double grow = b.pose.eyes == Eyes::wide ? 1.25 : 1.0;
        c.fillEllipse(x, y, s * 0.8 * grow, s * grow, b.look.eye);
        // The iris is smaller than the eye and sits a little down and to the left, which leaves a
        // thicker dark rim at the top right.
        c.fillEllipse(x - s * 0.15, y + s * 0.15, s * 0.55 * grow, s * 0.7 * grow,
                      mix(b.look.eye, b.accent.base, 0.35));
        // The catchlight lies up and to the left: with s = 4 the offsets 1.4 and 1.6 are both cut
        // to 1 pixel. From s = 3 on, two more pixels make it a small corner shape; on a smaller
        // eye they would hide too much of the iris.
        c.set(ix - static_cast<int>(s * 0.35), iy - static_cast<int>(s * 0.4), kWhite);
        if (s >= 3) {
            c.set(ix - static_cast<int>(s * 0.35) + 1, iy - static_cast<int>(s * 0.4), kWhite);
            c.set(ix - static_cast<int>(s * 0.35), iy - static_cast<int>(s * 0.4) + 1, kWhite);
        }
        if (b.pose.eyes == Eyes::angry) {
            // A brow slanting down towards the snout.
            const double dir = front ? 1 : -1;
            // For the front eye the brow runs from high on the left to low on the right, for the
            // other eye the reverse, so the two form a V.
            c.line(x - s * 1.1 * dir, y - s * 1.5, x + s * 0.9 * dir, y - s * 0.9, b.line, std::max(1.0, s * 0.5));
        }
        break;
    }
    case Eyes::blink:
    case Eyes::closed:
        c.line(x - s * 0.8, y, x + s * 0.8, y, b.look.eye, std::max(1.0, s * 0.45));
        c.set(ix - static_cast<int>(s * 0.9), iy - 1, b.look.eye);
        break;
    case Eyes::happy:
        // Two strokes that meet above the eye's centre, forming an arch.
        c.line(x - s * 0.9, y + s * 0.4, x, y - s * 0.5, b.look.eye, std::max(1.0, s * 0.45));
        c.line(x, y - s * 0.5, x + s * 0.9, y + s * 0.4, b.look.eye, std::max(1.0, s * 0.45));
        break;
    case Eyes::hurt:
        c.line(x - s * 0.8, y - s * 0.8, x + s * 0.8, y + s * 0.8, b.look.eye, std::max(1.0, s * 0.4));
        c.line(x - s * 0.8, y + s * 0.8, x + s * 0.8, y - s * 0.8, b.look.eye, std::max(1.0, s * 0.4));
        break;
    case Eyes::squeeze: {
        const double dir = front ? 1 : -1;
        // The front eye becomes ">" and the other one "<".
        c.line(x - s * 0.8 * dir, y - s * 0.7, x + s * 0.7 * dir, y, b.look.eye, std::max(1.0, s * 0.45));
        c.line(x + s * 0.7 * dir, y, x - s * 0.8 * dir, y + s * 0.7, b.look.eye, std::max(1.0, s * 0.45));
        break;
    }
    }
}

// The pose picks the shape; w sets its size and, through t, the stroke, which stays at least a
// pixel thick.
void mouth(const BodyContext& b, double x, double y, double w)
{
    Canvas& c = b.layer;
    const double t = std::max(1.0, w * 0.22);
    switch (b.pose.mouth) {
    case Mouth::smile:
        // As y grows downwards, adding to it puts the middle of the mouth below its corners. The
        // frown swaps these signs.
        c.line(x - w * 0.5, y - w * 0.15, x, y + w * 0.15, kMouth, t);
        c.line(x, y + w * 0.15, x + w * 0.5, y - w * 0.15, kMouth, t);
        break;
    case Mouth::small:
        c.fillEllipse(x, y, std::max(1.0, w * 0.2), std::max(1.0, w * 0.2), kMouth);
        break;
    case Mouth::open:
        c.fillEllipse(x, y + w * 0.1, w * 0.5, w * 0.45, kMouth);
        c.fillEllipse(x, y + w * 0.35, w * 0.3, w * 0.18, kTongue);
        break;
    case Mouth::wide:
        c.fillEllipse(x, y + w * 0.15, w * 0.7, w * 0.6, kMouth);
        c.fillEllipse(x, y + w * 0.45, w * 0.45, w * 0.22, kTongue);
        // A single tooth at the upper left, painted after the mouth and tongue so that it lies on
        // top. Both sides are cut to whole pixels but kept at 1 or more.
        c.fillRect(static_cast<int>(x - w * 0.45), static_cast<int>(y - w * 0.4),
                   std::max(1, static_cast<int>(w * 0.25)), std::max(1, static_cast<int>(w * 0.25)), kWhite);
        break;
    case Mouth::chew:
        c.line(x - w * 0.45, y, x + w * 0.45, y, kMouth, t);
        // The blush-coloured ellipse beside the mouth is the full cheek.
        c.fillEllipse(x + w * 0.9, y - w * 0.2, w * 0.35, w * 0.3, kBlush);
        break;
    case Mouth::frown:
        c.line(x - w * 0.5, y + w * 0.2, x, y - w * 0.15, kMouth, t);
        c.line(x, y - w * 0.15, x + w * 0.5, y + w * 0.2, kMouth, t);
        break;
    case Mouth::wavy:
        c.line(x - w * 0.6, y, x - w * 0.2, y - w * 0.2, kMouth, t);
        c.line(x - w * 0.2, y - w * 0.2, x + w * 0.2, y + w * 0.1, kMouth, t);
        c.line(x + w * 0.2, y + w * 0.1, x + w * 0.6, y - w * 0.1, kMouth, t);
        break;
    case Mouth::grit:
        // A dark slot first, then a smaller white bar on it for the teeth. With w = 3 the heights
        // would be cut to 1 and 0; the minimums of 2 and 1 keep a line of teeth inside a dark
        // edge.
        c.fillRect(static_cast<int>(x - w * 0.6), static_cast<int>(y - w * 0.25), static_cast<int>(w * 1.2) + 1,
                   std::max(2, static_cast<int>(w * 0.5)), kMouth);
        c.fillRect(static_cast<int>(x - w * 0.5), static_cast<int>(y - w * 0.15), static_cast<int>(w * 1.0) + 1,
                   std::max(1, static_cast<int>(w * 0.3)), kWhite);
        break;
    }
}

} // namespace

void drawFace(const BodyContext& b, double cx, double cy, double r, bool profile)
{
    // The face sits towards the front (left); a head-shake swings it across.
    const double turn = b.pose.headTurn;
    // With r = 10 and no head turn, the face moves 4.5 to the left in profile and 1.8 otherwise. A
    // turn of 1 brings it back 3.5 to the right, a turn of -1 takes it as far the other way.
    const double fx = cx - r * (profile ? 0.45 : 0.18) + turn * r * 0.35;
    const double eyeSize = std::max(1.5, r * 0.23);
    const double eyeY = cy - r * 0.1;
    // A side view shows one eye and one cheek, with the mouth moved out to the snout, and skips
    // the two-eyed layout below.
    if (profile) {
        eye(b, fx, eyeY, eyeSize, true);
        b.layer.fillEllipse(fx + r * 0.1, cy + r * 0.35, r * 0.16, r * 0.1, kBlush);
        mouth(b, fx - r * 0.25, cy + r * 0.42, r * 0.38);
        return;
    }
    const double gap = r * 0.42;
    eye(b, fx - gap * 0.55, eyeY, eyeSize, true);
    // The far eye is a tenth smaller and sits further from fx than the near one, which makes the
    // head look slightly turned. With r = 10 the eyes lie 2.3 to the left and 3.15 to the right of
    // fx.
    eye(b, fx + gap * 0.75, eyeY, eyeSize * 0.9, false);
    b.layer.fillEllipse(fx - gap * 1.05, cy + r * 0.32, r * 0.15, r * 0.1, kBlush);
    b.layer.fillEllipse(fx + gap * 1.25, cy + r * 0.32, r * 0.15, r * 0.1, kBlush);
    mouth(b, fx + gap * 0.1, cy + r * 0.38, r * 0.4);
}

// Takes the head's centre and radius, so cy - r is the top of the head. The checks are separate,
// so one look can wear several pieces, and pieces further down are painted over those before them.
void drawHeadgear(const BodyContext& b, double cx, double cy, double r)
{
    const CreatureLook& look = b.look;
    if (look.has(ears)) {
        const double e = r * 0.55;
        b.partPolygon({{cx - r * 0.75, cy - r * 0.45}, {cx - r * 0.9, cy - r - e}, {cx - r * 0.2, cy - r * 0.8}},
                      b.skin);
        b.partPolygon({{cx + r * 0.25, cy - r * 0.8}, {cx + r * 0.8, cy - r - e * 0.9}, {cx + r * 0.8, cy - r * 0.35}},
                      b.skin);
        // The inside of the left ear, filled without an edge so that it reads as part of the ear
        // and not as a piece of its own.
        b.layer.fillPolygon(
            {{cx - r * 0.7, cy - r * 0.6}, {cx - r * 0.8, cy - r - e * 0.55}, {cx - r * 0.4, cy - r * 0.78}},
            b.belly.base);
    }
    // The crown takes the place of the horns: a look with both flags, such as kythrevan, shows
    // only the crown here.
    if (look.has(horns) && !look.has(crown)) {
        // Horns grow with the stage: 0.6 r at stage 1, 1.1 r at stage 6.
        const double hl = r * (0.5 + 0.1 * look.stage);
        // Curved bone-white horns.
        const Tones bone = tonesOf(rgb(0xf4ead2));
        b.partPolygon({{cx - r * 0.6, cy - r * 0.65},
                       {cx - r * 0.2, cy - r * 0.85},
                       {cx - r * 0.55, cy - r * 0.95 - hl * 0.6},
                       {cx - r * 0.85, cy - r * 0.85 - hl}},
                      bone);
        b.partPolygon({{cx + r * 0.15, cy - r * 0.88},
                       {cx + r * 0.55, cy - r * 0.65},
                       {cx + r * 0.7, cy - r * 0.85 - hl},
                       {cx + r * 0.45, cy - r * 0.95 - hl * 0.6}},
                      bone);
    }
    if (look.has(crest)) {
        for (int i = 0; i < 3; ++i) {
            // The three feathers stand at -0.15 r, 0.15 r and 0.45 r from the centre and lean
            // back. Their tips drop from 1.5 r to 1.26 r above it, so the crest slopes down
            // towards the neck.
            const double x = cx + r * (-0.15 + i * 0.3);
            b.partPolygon(
                {{x - r * 0.2, cy - r * 0.8}, {x + r * 0.2, cy - r * 0.8}, {x + r * 0.35, cy - r * (1.5 - i * 0.12)}},
                b.accent);
        }
    }
    // Fish do not get this fin at the side of the head, even though their looks carry the flag.
    if (look.has(fins) && look.plan != BodyPlan::fish) {
        b.partPolygon({{cx + r * 0.6, cy - r * 0.3}, {cx + r * 1.45, cy - r * 0.75}, {cx + r * 0.95, cy + r * 0.1}},
                      b.accent);
    }
    if (look.has(leaf)) {
        b.partPolygon({{cx, cy - r * 0.9}, {cx + r * 0.7, cy - r * 1.5}, {cx + r * 0.2, cy - r * 0.85}},
                      tonesOf(rgb(0x5ad06a)));
        b.layer.fillEllipse(cx - r * 0.25, cy - r * 0.95, r * 0.22, r * 0.22, b.accent.light);
    }
    if (look.has(crown)) {
        // The base lies slightly inside the head's top edge, so no gap shows between crown and
        // head.
        const double y = cy - r * 0.95;
        b.partPolygon({{cx - r * 0.45, y},
                       {cx - r * 0.5, y - r * 0.45},
                       {cx - r * 0.25, y - r * 0.2},
                       {cx, y - r * 0.55},
                       {cx + r * 0.25, y - r * 0.2},
                       {cx + r * 0.5, y - r * 0.45},
                       {cx + r * 0.45, y}},
                      tonesOf(rgb(0xffd23f)));
        b.layer.set(static_cast<int>(cx), static_cast<int>(y - r * 0.15), rgb(0xff4a6a));
    }
    // Only floaters and blobs burn on the head. For the same flag drawTail puts a fire at the tip
    // of the tail.
    if (look.has(flame) && (look.plan == BodyPlan::floater || look.plan == BodyPlan::blob)) {
        const Tones fire = tonesOf(look.accent);
        b.partPolygon({{cx - r * 0.5, cy - r * 0.75},
                       {cx - r * 0.1, cy - r * 1.9},
                       {cx + r * 0.1, cy - r * 1.2},
                       {cx + r * 0.45, cy - r * 1.6},
                       {cx + r * 0.55, cy - r * 0.7}},
                      fire);
    }
}

void drawWings(const BodyContext& b, double cx, double cy, double span, bool raised)
{
    // A bat-like wing: a bony top edge and a scalloped membrane, lighter than the body.
    const double up = raised ? span * 0.45 : 0;
    const Tones membrane = tonesOf(lighter(mix(b.look.body, b.look.accent, 0.25), 0.25));
    const Point root{cx, cy};
    const Point tip{cx + span * 1.0, cy - span * 0.75 - up};
    b.partPolygon({root,
                   {cx + span * 0.45, cy - span * 0.65 - up},
                   tip,
                   {cx + span * 0.95, cy - span * 0.25 - up * 0.6},
                   {cx + span * 0.75, cy - span * 0.05 - up * 0.4},
                   {cx + span * 0.6, cy + span * 0.1 - up * 0.3},
                   {cx + span * 0.35, cy + span * 0.05},
                   {cx + span * 0.15, cy + span * 0.2}},
                  membrane);
    // The bones follow the membrane's own corner points and must change together with them. They
    // come after the membrane, which would otherwise cover them.
    b.layer.line(root.x, root.y, cx + span * 0.45, cy - span * 0.65 - up, b.skin.shade, std::max(1.0, span * 0.07));
    b.layer.line(cx + span * 0.45, cy - span * 0.65 - up, tip.x, tip.y, b.skin.shade, std::max(1.0, span * 0.06));
    // These two ribs end just short of the scalloped edge, at 0.08 against 0.1 of the span and
    // 0.04 against 0.05, so they do not poke through the outline.
    b.layer.line(cx + span * 0.45, cy - span * 0.65 - up, cx + span * 0.6, cy + span * 0.08 - up * 0.3, b.skin.shade);
    b.layer.line(cx + span * 0.45, cy - span * 0.65 - up, cx + span * 0.35, cy + span * 0.04, b.skin.shade);
}

void drawTail(const BodyContext& b, double x, double y, double length, double thickness)
{
    // Only the tip and the upper middle point move with the step; both root points stay, so the
    // tail does not come away from the body. A step of 1 with thickness 4 shifts them by 2.
    const double sway = b.pose.step * thickness * 0.5;
    b.partPolygon({{x, y - thickness},
                   {x + length * 0.6, y - thickness * 0.5 + sway},
                   {x + length, y - thickness * 1.4 + sway},
                   {x + length * 0.55, y + thickness * 0.45},
                   {x, y + thickness * 0.6}},
                  b.skin);
    if (b.look.has(flame)) {
        const Tones fire = tonesOf(rgb(0xffa030));
        // The same sum as the tail's end point above. The two must stay equal, or the fire floats
        // off the tail as it sways.
        const double tx = x + length, ty = y - thickness * 1.4 + sway;
        b.partPolygon({{tx - thickness, ty + thickness * 0.3},
                       {tx - thickness * 0.2, ty - thickness * 2.2},
                       {tx + thickness * 0.4, ty - thickness * 1.0},
                       {tx + thickness * 1.1, ty - thickness * 1.8},
                       {tx + thickness * 0.9, ty + thickness * 0.4}},
                      fire);
        b.layer.fillEllipse(tx, ty - thickness * 0.3, thickness * 0.5, thickness * 0.6, rgb(0xfff080));
    }
}

void drawSpikes(const BodyContext& b, double cx, double cy, double rx, double ry, int count)
{
    for (int i = 0; i < count; ++i) {
        // Along the upper back, from the top towards the tail.
        const double a = -1.35 + i * (1.1 / std::max(1, count - 1));
        const double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
        const double nx = std::cos(a), ny = std::sin(a);
        const double s = std::max(2.0, ry * 0.28);
        // (nx, ny) points outwards and (-ny, nx) runs at right angles to it. Each spike is
        // therefore 1.2 s wide at its base on the body's edge and reaches 1.3 s out from it.
        b.partPolygon({{x - ny * s * 0.6, y + nx * s * 0.6},
                       {x + nx * s * 1.3, y + ny * s * 1.3},
                       {x + ny * s * 0.6, y - nx * s * 0.6}},
                      b.accent);
    }
}

} // namespace assetgen
