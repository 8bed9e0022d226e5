#pragma once

#include "engine/core/Engine.hpp"
#include "tests/engine/TestEngine.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

using TempDir = enginetest::TempDir;

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Settings for an engine on dir/docs and dir/assets, with a simulated screen.
EngineConfig testConfig(const TempDir& dir, int screenW, int screenH);

// Writes a PNG of w x h filled by `colorAt(x, y)`.
void writePng(const std::filesystem::path& file, int w, int h, Rgba (*colorAt)(int x, int y));

// The pixel of a PNG file (loaded again from disk, as a reader of the screenshot would).
class PngImage final {
public:
    explicit PngImage(const std::filesystem::path& file);
    [[nodiscard]] bool loaded() const { return m_w > 0; }
    [[nodiscard]] int width() const { return m_w; }
    [[nodiscard]] int height() const { return m_h; }
    [[nodiscard]] Rgba at(int x, int y) const;

private:
    int m_w = 0, m_h = 0;
    std::vector<std::uint8_t> m_rgba;
};

} // namespace engine::testing
