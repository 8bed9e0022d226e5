/*
 * Checks the easing curves as plain functions from progress to eased progress: a table pins the
 * end points of every listed curve, and a second test compares their shapes at chosen points.
 */
#include "engine/anim/Easing.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndInOutPassesTheMiddle)
{
    struct Case {
        const char* name;
        Easing fn;
        // True for curves that give one half at half time, linear among them.
        bool inOut;
    };
    const Case cases[] = {
        {"linear", easing::linear, true},         {"inQuad", easing::inQuad, false},
        {"outQuad", easing::outQuad, false},      {"inOutQuad", easing::inOutQuad, true},
        {"inCubic", easing::inCubic, false},      {"outCubic", easing::outCubic, false},
        {"inOutCubic", easing::inOutCubic, true}, {"inExpo", easing::inExpo, false},
        {"outExpo", easing::outExpo, false},      {"inOutExpo", easing::inOutExpo, true},
        {"inSine", easing::inSine, false},        {"outSine", easing::outSine, false},
        {"inOutSine", easing::inOutSine, true},   {"inBack", easing::inBack, false},
        {"outBack", easing::outBack, false},      {"inOutBack", easing::inOutBack, true},
    };
    for (const Case& c : cases) {
        // The comparison leaves almost no room at zero, so a plain 2^(10(t-1)), which starts near
        // 0.001, would fail for inExpo.
        EXPECT_FLOAT_EQ(c.fn(0.0f), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(c.fn(1.0f), 1.0f) << c.name;
        if (c.inOut) {
            EXPECT_NEAR(c.fn(0.5f), 0.5f, 1e-6f) << c.name;
        }
    }
}

TEST(Easing, InIsSlowFirstOutIsFastFirstBackOvershoots)
{
    EXPECT_LT(easing::inQuad(0.25f), 0.25f);
    EXPECT_GT(easing::outQuad(0.25f), 0.25f);
    // At one half a cube gives 0.125 and a square 0.25.
    EXPECT_LT(easing::inCubic(0.5f), easing::inQuad(0.5f));
    EXPECT_LT(easing::inExpo(0.5f), 0.05f);
    // Back curves leave the range 0 to 1, so animated values may pass their start or end for a
    // while.
    EXPECT_LT(easing::inBack(0.2f), 0.0f);
    EXPECT_GT(easing::outBack(0.8f), 1.0f);
}
