#pragma once

#include "engine/display/DisplayObject.hpp"

#include <functional>
#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };

// Font faces the engine knows by name. The game's pixel font is "pixel"; "system" and
// "systemBold" are the phone's system font.
namespace font {
inline constexpr const char* pixel = "pixel";
inline constexpr const char* system = "system";
inline constexpr const char* systemBold = "systemBold";
} // namespace font

struct TextMetrics {
    float width = 0.0f;
    float height = 0.0f;
};
// Measures a text as it will be drawn; supplied by the engine (TrueType or an estimate).
using TextMeasure = std::function<TextMetrics(const std::string& face, float size, const std::string& text,
                                              float wrapWidth)>;

// A text. Its width/height are measured from the string (or are the box size when a
// wrap width is given), and follow every setText.
class Text final : public DisplayObject {
public:
    [[nodiscard]] DisplayKind kind() const override { return DisplayKind::Text; }
    explicit Text(TextMeasure measure) : m_measure(std::move(measure)) {}

    void setText(std::string text);
    [[nodiscard]] const std::string& text() const { return m_text; }
    void setFont(std::string face, float size);
    [[nodiscard]] const std::string& face() const { return m_face; }
    [[nodiscard]] float fontSize() const { return m_size; }
    // 0 = one line; otherwise lines wrap at this width and `width` is the box width.
    void setWrapWidth(float w);
    [[nodiscard]] float wrapWidth() const { return m_wrapWidth; }
    // Fixed box height (0 = as measured).
    void setBoxHeight(float h);
    TextAlign align = TextAlign::Left;

private:
    void remeasure();
    TextMeasure m_measure;
    std::string m_text;
    std::string m_face = font::system;
    float m_size = 24.0f;
    float m_wrapWidth = 0.0f;
    float m_boxHeight = 0.0f;
};

} // namespace engine
