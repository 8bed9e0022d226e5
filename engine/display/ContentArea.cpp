#include "engine/display/ContentArea.hpp"

#include <algorithm>

namespace engine {

void ContentArea::setScreenSize(int pixelWidth, int pixelHeight)
{
    m_screenW = std::max(1, pixelWidth);
    m_screenH = std::max(1, pixelHeight);
    // Letterbox: the whole content area fits, so the smaller ratio wins.
    m_scale = std::min(static_cast<float>(m_screenW) / contentWidth, static_cast<float>(m_screenH) / contentHeight);
}

float ContentArea::actualContentWidth() const
{
    return static_cast<float>(m_screenW) / m_scale;
}

float ContentArea::actualContentHeight() const
{
    return static_cast<float>(m_screenH) / m_scale;
}

// Centred horizontally: the spare width is split between both sides.
float ContentArea::screenOriginX() const
{
    return -(actualContentWidth() - contentWidth) * 0.5f;
}

// Aligned to the bottom: all spare height is above the content.
float ContentArea::screenOriginY() const
{
    return -(actualContentHeight() - contentHeight);
}

Point ContentArea::screenToContent(Point pixels) const
{
    return {pixels.x / m_scale + screenOriginX(), pixels.y / m_scale + screenOriginY()};
}

Point ContentArea::contentToScreen(Point content) const
{
    return {(content.x - screenOriginX()) * m_scale, (content.y - screenOriginY()) * m_scale};
}

} // namespace engine
