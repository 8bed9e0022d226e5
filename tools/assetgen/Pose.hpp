#pragma once

#include <string_view>

namespace assetgen {

enum class Eyes { open, blink, happy, closed, hurt, angry, squeeze, wide };
enum class Mouth { smile, open, wide, chew, frown, wavy, grit, small };
enum class Effect { none, sleepZ, sparkle, sweat, stink, impact, puff, heart, shakeLines, crack1, crack2, crack3 };

// How a pose changes the body: everything in fractions of the creature's height, facing left
// (negative x is forward).
struct Pose {
    double lift = 0;     // jump height
    double squash = 1;   // body height factor (less when crouching or lying)
    double lean = 0;     // forward shift of the upper body
    double step = 0;     // walk phase, -1 .. 1, which leg is forward
    double armRaise = 0; // 0 down .. 1 up
    double headTurn = 0; // -1 turned forward .. 1 turned back (a head-shake)
    double tilt = 0;     // sideways sway of the whole body
    Eyes eyes = Eyes::open;
    Mouth mouth = Mouth::smile;
    Effect effect = Effect::none;
    bool lying = false;
};

// The pose a frame name asks for ("standing2", "walking3", "attack1", "Picture 9", "hatching4" ...).
Pose poseFor(std::string_view frameName);

} // namespace assetgen
