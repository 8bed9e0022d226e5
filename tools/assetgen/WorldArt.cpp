// The people of the world, the nurse and the player's figure, and the alert mark.

#include "tools/assetgen/Artwork.hpp"
#include "tools/assetgen/PixelFont.hpp"

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace assetgen {

namespace {

constexpr Rgba kInk = rgb(0x1e1430);

enum class Facing { down, up, left, right };
// stepA and stepB are the two opposite halves of a walk; bow lowers the head and narrows the eyes.
enum class Act { stand, stepA, stepB, bow };

struct FramePose {
    Facing facing;
    Act act;
};

// The look of one person. The rows in people() fill it by position, so a flag inserted before the
// last one would silently shift the meaning of the values after it.
struct Person {
    Rgba skin, hair, shirt, legs;
    bool longHair = false, cap = false, bald = false, beard = false, wide = false, headband = false, nurseCap = false;
};

// Built once, on first use, and keyed by the content file's subject. The "dude" row must stay,
// since paintFigureSheet falls back on it for unknown subjects.
const std::map<std::string, Person>& people()
{
    static const std::map<std::string, Person> table = {
        {"pembrel", {rgb(0xffd0a8), rgb(0x5a3a2a), rgb(0x3a6ad8), rgb(0x2a2a4a), false, true}},
        {"girl1", {rgb(0xffd8b8), rgb(0xe8a03a), rgb(0xf06a9a), rgb(0x4a3a8a), true}},
        {"girl2", {rgb(0xe8b890), rgb(0x3a2a2a), rgb(0x5ab86a), rgb(0x2a4a6a), true}},
        {"dude", {rgb(0xf0c098), rgb(0x2a2a3a), rgb(0xf0a030), rgb(0x3a3a6a), false, true}},
        {"thessik", {rgb(0xd8a070), rgb(0x8a3a2a), rgb(0x8a4ac8), rgb(0x2a2a3a)}},
        {"grandpa", {rgb(0xf0c8a8), rgb(0xe8e8f0), rgb(0x8a6a4a), rgb(0x4a3a2a), false, false, true, true}},
        {"fighter",
         {rgb(0xe8b088), rgb(0x1a1a1a), rgb(0xf4f4f4), rgb(0xf4f4f4), false, false, false, false, false, true}},
        {"fatGuy", {rgb(0xf0c8a0), rgb(0x6a4a2a), rgb(0xd84a4a), rgb(0x3a3a5a), false, false, false, false, true}},
        {"nurse",
         {rgb(0xffd8c0), rgb(0xf08ab0), rgb(0xffffff), rgb(0xffffff), true, false, false, false, false, false, true}},
    };
    return table;
}

// Which pose each frame holds; the world's sequences pick frames by these numbers.
std::vector<FramePose> framePoses(const std::string& subject)
{
    using enum Facing;
    using enum Act;
    // Frames count from 0, so frame 4 here is down, stepA.
    if (subject == "pembrel") {
        return {{down, stand}, {right, stand}, {left, stand},  {up, stand},    {down, stepA}, {down, stepB},
                {up, stepA},   {up, stepB},    {right, stepA}, {right, stepB}, {left, stepA}, {left, stepB}};
    }
    if (subject == "girl1" || subject == "girl2") {
        return {{left, stand}, {down, stepB},  {up, stepA},    {left, stepA}, {down, stand}, {up, stand},
                {left, stepB}, {right, stepB}, {right, stepA}, {up, stepB},   {down, stepA}, {right, stand}};
    }
    // This list has eight frames, not twelve, and is the one that uses bow.
    if (subject == "nurse") {
        return {{down, stand}, {down, bow},   {left, stand},  {left, stepA},
                {up, stand},   {left, stepB}, {right, stand}, {right, stepA}};
    }
    // Subjects not named above share this order. None of the lists is empty, which the modulo in
    // paintFigureSheet relies on.
    return {{down, stand},  {up, stand}, {left, stand}, {down, stepA},  {up, stepA},    {left, stepA},
            {right, stepA}, {up, stepB}, {down, stepB}, {right, stand}, {right, stepB}, {left, stepB}};
}

// Draws one person in one pose on a new w x h canvas. Most sizes are fractions of w and h, so the
// proportions hold across frame sizes. Parts are painted from back to front, each covering what
// lies under it: legs, long hair, torso, arms, head, headgear, face.
Canvas figure(const Person& who, FramePose pose, int w, int h)
{
    Canvas art(w, h);
    const double cx = w / 2.0;
    // Leaves room under the feet: with h = 32 the shoes fill rows 29 and 30, and row 31 stays
    // free.
    const double ground = h - 1.5;
    const double headR = h * 0.2;
    const bool bow = pose.act == Act::bow;
    const double headCy = bow ? h * 0.36 : h * 0.27;
    // Half the torso's width, measured out from cx to either side.
    const double bodyW = w * (who.wide ? 0.34 : 0.24);
    const double bodyTop = h * 0.45, bodyBottom = h * 0.78;
    const double step = pose.act == Act::stepA ? 1 : pose.act == Act::stepB ? -1 : 0;
    const bool side = pose.facing == Facing::left || pose.facing == Facing::right;
    // Moves the face towards the side the person looks to; hair uses it with the sign reversed, to
    // sit further back.
    const double faceShift = pose.facing == Facing::left    ? -headR * 0.35
                             : pose.facing == Facing::right ? headR * 0.35
                                                            : 0;
    // Legs.
    for (int leg : {-1, 1}) {
        // In profile the legs spread along the walking direction and coincide when step is 0. From
        // the front or back they keep their places, and a step shortens one leg instead: leg 1 for
        // stepA, leg -1 for stepB.
        const double off = side ? step * leg * w * 0.08 : leg * w * 0.08;
        const double lift = !side ? (step * leg > 0 ? h * 0.05 : 0) : 0;
        art.fillRect(static_cast<int>(cx + off - w * 0.05), static_cast<int>(bodyBottom - 1),
                     static_cast<int>(w * 0.1) + 1, static_cast<int>(ground - bodyBottom - lift) + 1, who.legs);
        art.fillRect(static_cast<int>(cx + off - w * 0.06), static_cast<int>(ground - lift - 1),
                     static_cast<int>(w * 0.13) + 1, 2, rgb(0x3a2a2a));
    }
    // Long hair falls behind the shoulders; seen from behind it covers the back.
    if (who.longHair) {
        const Tones hair = tonesOf(who.hair);
        if (pose.facing == Facing::up) {
            art.shadedEllipse(cx, headCy + headR * 0.9, headR * 1.0, headR * 1.1, hair);
        } else {
            // This side is -1 or 1 and hides the bool of the same name above. The locks are
            // painted before the torso, so the shirt covers them where they meet.
            for (int side : {-1, 1}) {
                art.shadedEllipse(cx + side * headR * 0.85 - faceShift * 0.6, headCy + headR * 0.7, headR * 0.4,
                                  headR * 0.95, hair);
            }
        }
    }
    // Body and arms.
    art.fillPolygon(
        {{cx - bodyW, bodyTop}, {cx + bodyW, bodyTop}, {cx + bodyW * 1.1, bodyBottom}, {cx - bodyW * 1.1, bodyBottom}},
        who.shirt);
    // Shade on the right, a belt line at the bottom.
    art.fillPolygon({{cx + bodyW * 0.45, bodyTop},
                     {cx + bodyW, bodyTop},
                     {cx + bodyW * 1.1, bodyBottom},
                     {cx + bodyW * 0.5, bodyBottom}},
                    darker(who.shirt, 0.25));
    art.fillRect(static_cast<int>(cx - bodyW * 1.05), static_cast<int>(bodyBottom - 2),
                 static_cast<int>(bodyW * 2.1) + 1, 1, darker(who.shirt, 0.4));
    if (who.nurseCap) {
        // Two bars, 3 x 5 and 5 x 3, share one centre and form a cross on the chest.
        art.fillRect(static_cast<int>(cx - 1), static_cast<int>(bodyTop + 2), 3, 5, rgb(0xe83a5a));
        art.fillRect(static_cast<int>(cx - 2), static_cast<int>(bodyTop + 3), 5, 3, rgb(0xe83a5a));
    }
    for (int arm : {-1, 1}) {
        // In profile the legs take the same two places for stepA and stepB, so the arm's swing
        // tells the steps apart: facing left, stepA lowers the arm and stepB raises it.
        const double swing = side ? -step * arm * h * 0.05 : 0;
        // Just one arm shows in profile, the one on the side the person faces.
        if (side && arm == (pose.facing == Facing::left ? 1 : -1)) {
            continue;
        }
        // The left arm starts its own width of 3 further out, so both arms extend away from the
        // torso.
        art.fillRect(static_cast<int>(cx + arm * (bodyW + 1) - (arm < 0 ? 3 : 0)),
                     static_cast<int>(bodyTop + 1 + swing), 3, static_cast<int>(h * 0.24), who.shirt);
        art.fillRect(static_cast<int>(cx + arm * (bodyW + 1) - (arm < 0 ? 3 : 0)),
                     static_cast<int>(bodyTop + h * 0.24 + swing), 3, 3, who.skin);
    }
    // Head, hair and face.
    art.shadedEllipse(cx, headCy, headR, headR, tonesOf(who.skin));
    // From behind, hair covers the whole head, and the face is skipped further down.
    if (pose.facing == Facing::up) {
        art.shadedEllipse(cx, headCy, headR, headR, tonesOf(who.hair));
    } else if (!who.bald) {
        art.shadedEllipse(cx - faceShift * 0.4, headCy - headR * 0.5, headR * 1.04, headR * 0.5, tonesOf(who.hair));
    } else {
        // A bald head keeps a tuft of hair over each ear.
        art.fillEllipse(cx + headR * 0.85, headCy, headR * 0.25, headR * 0.4, who.hair);
        art.fillEllipse(cx - headR * 0.85, headCy, headR * 0.25, headR * 0.4, who.hair);
    }
    if (who.cap) {
        art.shadedEllipse(cx, headCy - headR * 0.55, headR * 1.05, headR * 0.5, tonesOf(rgb(0xe83a3a)));
        if (pose.facing != Facing::up) {
            // The brim is centred from the front and pushed out by 0.7 of the head's radius in
            // profile; from behind there is none.
            const double dir = pose.facing == Facing::right ? 1 : pose.facing == Facing::left ? -1 : 0;
            art.fillRect(static_cast<int>(cx - headR * 0.6 + dir * headR * 0.7), static_cast<int>(headCy - headR * 0.3),
                         static_cast<int>(headR * 1.2), 2, rgb(0xb82a2a));
        }
    }
    if (who.headband) {
        // Painted after the hair so that it lies on top of it.
        art.fillRect(static_cast<int>(cx - headR), static_cast<int>(headCy - headR * 0.3),
                     static_cast<int>(headR * 2) + 1, 2, rgb(0xe83a3a));
    }
    if (who.nurseCap) {
        // The top edge sits a quarter of the head's radius above the head, so the cap stands up
        // from the hair.
        art.fillRect(static_cast<int>(cx - headR * 0.6), static_cast<int>(headCy - headR * 1.25),
                     static_cast<int>(headR * 1.2), static_cast<int>(headR * 0.5), rgb(0xffffff));
        art.set(static_cast<int>(cx), static_cast<int>(headCy - headR * 1.05), rgb(0xe83a5a));
    }
    if (pose.facing != Facing::up) {
        const double ey = headCy + headR * 0.15;
        if (pose.facing == Facing::down) {
            // Eyes are two pixels high, or one during a bow, which makes them look lowered.
            art.fillRect(static_cast<int>(cx - headR * 0.45), static_cast<int>(ey), 2, bow ? 1 : 2, kInk);
            art.fillRect(static_cast<int>(cx + headR * 0.3), static_cast<int>(ey), 2, bow ? 1 : 2, kInk);
        } else {
            // One eye shows in profile, about half the head's radius towards the front.
            art.fillRect(static_cast<int>(cx + faceShift * 1.4), static_cast<int>(ey), 2, 2, kInk);
        }
        if (who.beard) {
            art.fillEllipse(cx + faceShift, headCy + headR * 0.75, headR * 0.55, headR * 0.35, who.hair);
        }
    }
    // Comes last so that the line runs round the finished figure; a part added after it would have
    // no border.
    art.outline(kInk);
    return art;
}

} // namespace

// Paints all frames of one person into a sheet, row by row. Each frame is drawn at half size and
// doubled, which gives the chunky pixels, then placed in its cell.
Canvas paintFigureSheet(const game::content::ContentFile& file)
{
    const auto it = people().find(file.subject);
    const Person who = it == people().end() ? people().at("dude") : it->second;
    const auto poses = framePoses(file.subject);
    const int fw = static_cast<int>(std::lround(file.frameWidth)), fh = static_cast<int>(std::lround(file.frameHeight));
    const int p = 2;
    // At least 1, because the placement below divides by it even when the sheet is narrower than a
    // frame.
    const int columns = std::max(1, file.width / fw);
    Canvas sheet(file.width, file.height);
    for (int n = 0; n < file.frameCount; ++n) {
        // Frames past the end of the list start over: with 12 poses, frame 12 repeats pose 0.
        const FramePose pose = poses[static_cast<std::size_t>(n) % poses.size()];
        Canvas art = figure(who, pose, fw / p, fh / p);
        // The nurse is left out, so her right-facing frames stay as figure draws them, with the
        // torso's shade still on the right.
        if (pose.facing == Facing::right && file.subject != "nurse") {
            // Profiles are drawn facing left; the right-facing frames are their mirror.
            Canvas left = figure(who, {Facing::left, pose.act}, fw / p, fh / p);
            art = left.mirrored();
        }
        const Canvas big = art.scaledUp(p);
        // With 4 columns, frame 5 lands in column 1, row 1. An odd frame height leaves its spare
        // row at the top, so the feet stay on the bottom edge of the cell.
        sheet.draw(big, (n % columns) * fw + (fw - big.width()) / 2, (n / columns) * fh + (fh - big.height()));
    }
    return sheet;
}

// Only the width and height of file are used, so the picture is the same for any subject.
Canvas paintWorldImage(const game::content::ContentFile& file)
{
    // The alert mark over a trainer: a speech bubble with "!".
    const int p = 2;
    Canvas art(file.width / p, file.height / p);
    const int w = art.width(), h = art.height();
    art.fillEllipse(w / 2.0, h * 0.42, w * 0.46, h * 0.4, rgb(0xffffff));
    // The bubble's tail, a triangle whose tip points down and to the left.
    art.fillPolygon({{w * 0.35, h * 0.7}, {w * 0.55, h * 0.7}, {w * 0.3, h - 1.0}}, rgb(0xffffff));
    // The stroke and the dot below it are both 3 wide, centred on w / 2. With h = 16 they fill
    // rows 2 to 7 and 9 to 10, leaving row 8 as the gap.
    art.fillRect(w / 2 - 1, static_cast<int>(h * 0.14), 3, static_cast<int>(h * 0.38), rgb(0xe83a3a));
    art.fillRect(w / 2 - 1, static_cast<int>(h * 0.6), 3, 2, rgb(0xe83a3a));
    // Done before scaling, so the border grows with the rest of the art.
    art.outline(kInk);
    // Made at the file's exact size, since halving and doubling an odd size loses a pixel: 33
    // becomes 16, then 32.
    Canvas out(file.width, file.height);
    out.draw(art.scaledUp(p), 0, 0);
    return out;
}

} // namespace assetgen
