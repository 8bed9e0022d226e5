#pragma once

#include "engine/render/Renderer.hpp"

#include <cstdint>

namespace engine {

// For runs that never look: counts frames and draws nothing.
class NullRenderer final : public Renderer {
public:
    void render(Display&) override { ++m_frames; }
    bool saveScreenshot(const std::filesystem::path& file) override;
    [[nodiscard]] std::int64_t framesRendered() const { return m_frames; }

private:
    std::int64_t m_frames = 0;
};

} // namespace engine
