/*
 * Builds each curve family from one ease-in formula: the out form flips it as 1 - in(1 - t) and
 * the in-out form passes it to inOut, so editing an ease-in changes all three.
 */
#include "engine/anim/Easing.hpp"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {
constexpr float backOvershoot = 1.70158f;
constexpr float halfPi = std::numbers::pi_v<float> * 0.5f;

// Mirrors an ease-in curve into its ease-in-out form.
template <class In> float inOut(float t, In in)
{
    // With inQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}
} // namespace

float linear(float t)
{
    return t;
}

float inQuad(float t)
{
    return t * t;
}
float outQuad(float t)
{
    return 1.0f - inQuad(1.0f - t);
}
float inOutQuad(float t)
{
    return inOut(t, inQuad);
}

float inCubic(float t)
{
    return t * t * t;
}
float outCubic(float t)
{
    return 1.0f - inCubic(1.0f - t);
}
float inOutCubic(float t)
{
    return inOut(t, inCubic);
}

float inExpo(float t)
{
    // The power alone would start at 2^-10, about 0.001, instead of 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float outExpo(float t)
{
    return 1.0f - inExpo(1.0f - t);
}
float inOutExpo(float t)
{
    return inOut(t, inExpo);
}

float inSine(float t)
{
    // The float cosine of halfPi is not exactly zero, so the end is pinned.
    return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * halfPi);
}
float outSine(float t)
{
    return 1.0f - inSine(1.0f - t);
}
float inOutSine(float t)
{
    return inOut(t, inSine);
}

float inBack(float t)
{
    // Dips below zero first: about -0.088 at t = 0.5.
    return t * t * ((backOvershoot + 1.0f) * t - backOvershoot);
}
float outBack(float t)
{
    return 1.0f - inBack(1.0f - t);
}
float inOutBack(float t)
{
    return inOut(t, inBack);
}

} // namespace engine::easing
