#pragma once

#include "engine/render/Renderer.hpp"

#include <memory>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Console;
class Fonts;
class SceneDrawer;

// The SDL2 backend: draws the stage and then the overlay, letterboxed by the content
// area, either into a resizable window or into an offscreen surface. The offscreen kind
// uses SDL's software renderer on a plain surface, so it needs no display, no window
// and no video driver; its surface follows the content area's screen size.
class SdlRenderer final : public Renderer {
public:
    // nullptr (and the reason on stderr) when it cannot be made.
    static std::unique_ptr<SdlRenderer> createOffscreen(Fonts& fonts, Console& console);
    static std::unique_ptr<SdlRenderer> createWindow(const std::string& title, int width, int height, Fonts& fonts,
                                                     Console& console);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(Display& display) override;
    bool saveScreenshot(const std::filesystem::path& file) override;

    [[nodiscard]] SDL_Window* window() const { return m_window; }
    // The drawable size in pixels (a window's may exceed its size in points on HiDPI).
    [[nodiscard]] std::pair<int, int> outputSize() const;

private:
    struct Key {}; // only the factories construct
public:
    SdlRenderer(Key, Fonts& fonts, Console& console);

private:
    bool makeSurface(int width, int height);
    void drawFrame(Display& display);

    Fonts& m_fonts;
    Console& m_console;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr; // offscreen target
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SceneDrawer> m_drawer;
    Display* m_last = nullptr; // what the window showed last, redrawn for a screenshot
    bool m_videoInit = false;
};

} // namespace engine
