#pragma once

namespace engine {

// Progress curves: t in [0, 1] to eased progress (Back overshoots outside 0..1).
using Easing = float (*)(float t);

namespace easing {
float linear(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inCubic(float t);
float outCubic(float t);
float inOutCubic(float t);
float inExpo(float t);
float outExpo(float t);
float inOutExpo(float t);
float inSine(float t);
float outSine(float t);
float inOutSine(float t);
float inBack(float t);
float outBack(float t);
float inOutBack(float t);
} // namespace easing

} // namespace engine
