#pragma once

#include "engine/anim/Timers.hpp"

#include <optional>

namespace game {

// Which way the idle walk goes; `none` stops it at its next step.
enum class WalkDirection { left, right, none };

struct IdleWalkState {
    WalkDirection walkDirection = WalkDirection::left;
    int walkCount = 0;
    std::optional<int> savedWalkCount; // kept by the activity menu while it runs
    static constexpr int walkMinSteps = 60;
    // The two 500 ms halves of the step under way.
    engine::TimerHandle walkHalfStepTimer;
    engine::TimerHandle walkStepEndTimer;
};

// Where the creature walks: the same bounds for every creature.
struct WalkBounds {
    static constexpr float left = 200.0f;
    static constexpr float right = 490.0f;
    static constexpr float centreMin = 280.0f; // the centre window, both ends excluded
    static constexpr float centreMax = 340.0f;
    static constexpr float halfStep = 30.0f;
    static constexpr double halfStepMs = 500.0;
    static constexpr float stopX = 320.0f;
};

} // namespace game
