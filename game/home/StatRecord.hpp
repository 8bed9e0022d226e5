#pragma once

namespace game {

// A creature's four stats, or what one level adds to them. Stats at level L are
// base + L x gain in each field, unrounded.
struct statRecord {
    double speed = 0;
    double power = 0;
    double defence = 0;
    double HP = 0;
};

} // namespace game
