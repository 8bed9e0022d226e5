#pragma once

#include "engine/display/Color.hpp"

// The engine's own look for its native widgets: flat, high-contrast colours and plain
// rounded shapes that sit well next to pixel art. Every widget takes its colours from here
// so alerts, switches and fields read as one family.
namespace engine::theme {

inline constexpr Color dim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Color panel{0.12f, 0.13f, 0.17f, 1.0f};
inline constexpr Color panelEdge{0.80f, 0.82f, 0.88f, 1.0f};
inline constexpr Color titleText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color bodyText{0.86f, 0.87f, 0.90f, 1.0f};
inline constexpr Color accent{0.20f, 0.48f, 0.90f, 1.0f};
inline constexpr Color accentPressed{0.38f, 0.64f, 1.0f, 1.0f};
inline constexpr Color buttonText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color trackOff{0.55f, 0.57f, 0.62f, 1.0f};
inline constexpr Color knob{0.98f, 0.98f, 0.98f, 1.0f};
inline constexpr Color fieldBack{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color fieldEdge{0.45f, 0.47f, 0.52f, 1.0f};
inline constexpr Color fieldEdgeFocused{0.20f, 0.48f, 0.90f, 1.0f};
inline constexpr Color placeholderText{0.55f, 0.56f, 0.60f, 1.0f};
inline constexpr Color spinner{0.92f, 0.93f, 0.96f, 1.0f};

inline constexpr float edgeWidth = 3.0f;
inline constexpr float cornerRadius = 16.0f;

} // namespace engine::theme
