/*
 * Turns a frame name into the pose to draw for it. split separates the name into a lowercase word
 * and a trailing number; the word picks a branch in poseFor, and the number picks the variant
 * within it. Fields a branch leaves alone keep Pose's defaults, so an unknown word yields the
 * plain default pose.
 */
#include "tools/assetgen/Pose.hpp"

#include <cctype>
#include <string>

namespace assetgen {

namespace {

// "walking3" -> ("walking", 3); "pooping" -> ("pooping", 1); "Picture 9" -> ("Picture", 9)
std::pair<std::string, int> split(std::string_view name)
{
    // end moves back over the digits, so "walking12" splits before the 1 and gives 12.
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) {
        --end;
    }
    const int number = end < name.size() ? std::stoi(std::string(name.substr(end))) : 1;
    std::string word(name.substr(0, end));
    // Drops the blank before the number, so that "Picture 9" can match "picture" once it is
    // lowercased.
    while (!word.empty() && word.back() == ' ') {
        word.pop_back();
    }
    for (char& c : word) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return {word, number};
}

} // namespace

Pose poseFor(std::string_view frameName)
{
    const auto [word, n] = split(frameName);
    Pose p;
    if (word == "standing") {
        // A gentle breathing bob; the third idle pose blinks.
        if (n == 2) {
            p.squash = 0.96;
            p.lift = -0.01;
        } else if (n >= 3) {
            p.eyes = Eyes::blink;
        }
    } else if (word == "walking") {
        const double phases[] = {1, -1, 0.5, -0.5};
        // Frames count from 1 and the four phases repeat, so walking5 uses phases[0] again. The
        // even frames are the raised ones.
        p.step = phases[(n - 1) % 4];
        p.lift = (n % 2 == 0) ? 0.03 : 0;
        p.lean = -0.02;
    } else if (word == "eating") {
        p.lean = -0.05;
        p.squash = 0.95;
        // Odd frames bite with the mouth wide, even ones chew.
        p.mouth = n % 2 == 1 ? Mouth::wide : Mouth::chew;
        p.eyes = n % 2 == 1 ? Eyes::open : Eyes::happy;
    } else if (word == "happy") {
        p.lift = 0.1;
        p.armRaise = 1;
        p.eyes = Eyes::happy;
        p.mouth = Mouth::open;
        p.effect = Effect::sparkle;
    } else if (word == "refuse") {
        // A head-shake: the face turns one way, then the other.
        p.headTurn = n == 2 ? -1 : 1;
        p.eyes = Eyes::squeeze;
        p.mouth = Mouth::frown;
        p.effect = Effect::shakeLines;
        p.tilt = n == 2 ? -0.03 : 0.03;
    } else if (word == "wounded") {
        // From the third frame on the creature lies down, hence the flatter body.
        p.squash = n >= 3 ? 0.7 : 0.88;
        p.tilt = 0.06;
        p.eyes = Eyes::hurt;
        p.mouth = Mouth::wavy;
        p.effect = n == 2 ? Effect::impact : Effect::sweat;
        p.lying = n >= 3;
    } else if (word == "attack") {
        // Wind-up, lunge, strike, follow-through, recover.
        const double leans[] = {0.06, -0.12, -0.16, -0.1, -0.04};
        // Negative is forward: frame 1 leans back by 0.06 and frame 3 reaches furthest, at -0.16.
        p.lean = leans[(n - 1) % 5];
        p.eyes = Eyes::angry;
        p.mouth = n == 1 ? Mouth::grit : Mouth::wide;
        p.armRaise = n == 1 ? 0.8 : 0.3;
        p.effect = n == 1 ? Effect::none : Effect::puff;
        p.squash = n == 1 ? 0.94 : 1.0;
    } else if (word == "pooping") {
        p.squash = 0.82;
        p.eyes = Eyes::squeeze;
        p.mouth = Mouth::grit;
        p.effect = Effect::stink;
    } else if (word == "sleeping") {
        p.squash = 0.78;
        p.eyes = Eyes::closed;
        p.mouth = Mouth::small;
        p.effect = Effect::sleepZ;
        p.lying = true;
    } else if (word == "faceforward") {
        p.eyes = Eyes::wide;
        p.mouth = Mouth::small;
        p.headTurn = 0;
    } else if (word == "misc" || word == "picture") {
        // A cheeky wave.
        p.armRaise = 0.7;
        p.eyes = Eyes::happy;
        p.mouth = Mouth::open;
        p.effect = Effect::heart;
    } else if (word == "hatching") {
        p.tilt = n % 2 == 1 ? -0.05 : 0.05;
        // The cracks trail the number by one: hatching1 has none, hatching2 shows crack1, and from
        // hatching4 on it stays at crack3.
        p.effect = n <= 1 ? Effect::none : n == 2 ? Effect::crack1 : n == 3 ? Effect::crack2 : Effect::crack3;
        p.lift = n == 5 ? 0.04 : 0;
    }
    return p;
}

} // namespace assetgen
