#pragma once

#include "engine/display/Geometry.hpp"

namespace engine {

// The fixed content area scaled into the screen with letterbox bars: uniform scale,
// centred horizontally, aligned to the bottom. All game coordinates are content units.
class ContentArea final {
public:
    static constexpr float contentWidth = 640.0f;
    static constexpr float contentHeight = 1152.0f;

    void setScreenSize(int pixelWidth, int pixelHeight);
    [[nodiscard]] int screenWidth() const { return m_screenW; }
    [[nodiscard]] int screenHeight() const { return m_screenH; }
    // Pixels per content unit.
    [[nodiscard]] float scale() const { return m_scale; }
    // The whole screen measured in content units (at least the content area).
    [[nodiscard]] float actualContentWidth() const;
    [[nodiscard]] float actualContentHeight() const;
    // Content coordinates of the screen's top-left corner (negative where bars are).
    [[nodiscard]] float screenOriginX() const;
    [[nodiscard]] float screenOriginY() const;

    [[nodiscard]] Point screenToContent(Point pixels) const;
    [[nodiscard]] Point contentToScreen(Point content) const;

private:
    int m_screenW = 1080;
    int m_screenH = 1920;
    float m_scale = 1080.0f / 640.0f;
};

} // namespace engine
