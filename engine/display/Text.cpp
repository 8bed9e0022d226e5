/*
 * Keeps the text's box in step with its content: the setters store a value and remeasure
 * recomputes both sides, though setText skips this for an unchanged string.
 */
#include "engine/display/Text.hpp"

#include <algorithm>

namespace engine {

void Text::setText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    remeasure();
}

void Text::setFont(std::string face, float size)
{
    m_face = std::move(face);
    m_size = size;
    remeasure();
}

void Text::setWrapWidth(float w)
{
    m_wrapWidth = std::max(0.0f, w);
    remeasure();
}

void Text::setBoxHeight(float h)
{
    m_boxHeight = std::max(0.0f, h);
    remeasure();
}

void Text::remeasure()
{
    TextMetrics m;
    if (m_measure) {
        m = m_measure(m_face, m_size, m_text, m_wrapWidth);
    } else {
        // No measuring service (bare tests): a rough monospace estimate.
        m.width = 0.6f * m_size * static_cast<float>(m_text.size());
        m.height = m_text.empty() ? 0.0f : 1.2f * m_size;
    }
    // With a wrap width of 200 even a short word is 200 wide; the height stays measured unless it
    // is fixed too.
    width = m_wrapWidth > 0.0f ? m_wrapWidth : m.width;
    height = m_boxHeight > 0.0f ? m_boxHeight : m.height;
}

} // namespace engine
