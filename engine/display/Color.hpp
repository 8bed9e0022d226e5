#pragma once

namespace engine {

// Colour channels in 0..1, as the game's design writes them.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

enum class GradientDirection { Down, Up, Right, Left };

// A fill or stroke: nothing, one colour, or a linear gradient between two colours.
struct Paint {
    enum class Kind { None, Solid, Gradient };
    Kind kind = Kind::Solid;
    Color color{};
    Color color2{}; // gradient end colour
    GradientDirection direction = GradientDirection::Down;

    static Paint none() { return Paint{.kind = Kind::None}; }
    static Paint solid(float r, float g, float b, float a = 1.0f) { return Paint{.kind = Kind::Solid, .color = {r, g, b, a}}; }
    static Paint solid(Color c) { return Paint{.kind = Kind::Solid, .color = c}; }
    static Paint gradient(Color from, Color to, GradientDirection dir = GradientDirection::Down)
    {
        return Paint{.kind = Kind::Gradient, .color = from, .color2 = to, .direction = dir};
    }
};

} // namespace engine
