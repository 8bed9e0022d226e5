#pragma once

#include <filesystem>

namespace engine {

class Display;

// Draws the stage and the overlay. Backends: an SDL window, an offscreen surface, none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(Display& display) = 0;
    // Writes the last rendered frame as PNG; false (and a reason on stderr) on failure.
    virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
};

} // namespace engine
