/*
 * Owns the SDL objects behind a window or an offscreen surface and lets a SceneDrawer paint into
 * them. The factories build an object step by step and return null on failure, leaving the cleanup
 * of whatever exists to the destructor. A frame runs from render through drawFrame, which first
 * matches an offscreen surface to the content area, to the drawer and then the present. Drawer,
 * renderer and target depend on one another in that order and are torn down in it.
 */
#include "engine/render/SdlRenderer.hpp"

#include "engine/display/Display.hpp"
#include "engine/render/SceneDrawer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <iostream>
#include <system_error>

namespace engine {

namespace {

// Writes a surface as PNG, making the folder when needed.
bool writePng(SDL_Surface* surface, const std::filesystem::path& file)
{
    std::error_code ec;
    // The error code overload keeps a folder failure from throwing; saving then fails as well and
    // is reported below.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        std::cerr << "screenshot " << file.string() << ": " << SDL_GetError() << "\n";
        return false;
    }
    return true;
}

} // namespace

SdlRenderer::SdlRenderer(Key, Fonts& fonts, Console& console) : m_fonts(fonts), m_console(console) {}

// Releases users before what they use. The checks let it also clean up an object whose factory
// gave up halfway.
SdlRenderer::~SdlRenderer()
{
    m_drawer.reset(); // its textures belong to the renderer
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
    if (m_window)
        SDL_DestroyWindow(m_window);
    if (m_videoInit)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(Fonts& fonts, Console& console)
{
    auto r = std::make_unique<SdlRenderer>(Key{}, fonts, console);
    // Starts at a default content area's size; drawFrame rebuilds the surface once a display asks
    // for another.
    if (!r->makeSurface(ContentArea{}.screenWidth(), ContentArea{}.screenHeight()))
        return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, int width, int height, Fonts& fonts,
                                                       Console& console)
{
    auto r = std::make_unique<SdlRenderer>(Key{}, fonts, console);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "window: no video (" << SDL_GetError() << ")\n";
        return nullptr;
    }
    // Recorded right after success, so each later failure return balances the init through the
    // destructor.
    r->m_videoInit = true;
    r->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->m_window) {
        std::cerr << "window: " << SDL_GetError() << "\n";
        return nullptr;
    }
    r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software rendering where no accelerated driver is available.
    if (!r->m_renderer)
        r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->m_renderer) {
        std::cerr << "window renderer: " << SDL_GetError() << "\n";
        return nullptr;
    }
    r->m_drawer = std::make_unique<SceneDrawer>(r->m_renderer, fonts, console);
    return r;
}

// Replaces surface, renderer and drawer together, because the renderer is tied to its surface and
// the drawer's textures to the renderer. The new drawer starts with a fresh texture cache.
bool SdlRenderer::makeSurface(int width, int height)
{
    m_drawer.reset();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
    // Cleared so that a failed surface creation reaches the error branch below and the destructor
    // does not destroy the old renderer twice.
    m_renderer = nullptr;
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface)
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        std::cerr << "offscreen renderer " << width << "x" << height << ": " << SDL_GetError() << "\n";
        return false;
    }
    m_drawer = std::make_unique<SceneDrawer>(m_renderer, m_fonts, m_console);
    return true;
}

std::pair<int, int> SdlRenderer::outputSize() const
{
    int w = 0, h = 0;
    if (m_renderer)
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {w, h};
}

// A window keeps its renderer whatever the content area says; offscreen, a size change rebuilds
// everything first, and if that fails nothing is drawn.
void SdlRenderer::drawFrame(Display& display)
{
    if (!m_window) {
        const ContentArea& area = display.contentArea();
        if (!m_surface || m_surface->w != area.screenWidth() || m_surface->h != area.screenHeight()) {
            if (!makeSurface(area.screenWidth(), area.screenHeight()))
                return;
        }
    }
    if (m_drawer)
        m_drawer->draw(display);
}

void SdlRenderer::render(Display& display)
{
    // Borrowed, not owned: for a window the display must still exist when a screenshot is taken
    // later.
    m_last = &display;
    drawFrame(display);
    SDL_RenderPresent(m_renderer);
}

bool SdlRenderer::saveScreenshot(const std::filesystem::path& file)
{
    if (!m_renderer) {
        std::cerr << "screenshot " << file.string() << ": no renderer\n";
        return false;
    }
    // The offscreen surface still holds the last rendered frame, so it can be written without
    // drawing again.
    if (m_surface)
        return writePng(m_surface, file);

    // A window's back buffer is undefined after presenting: draw the last frame again
    // and read it before the next present replaces it.
    if (m_last)
        drawFrame(*m_last);
    // Measured in output pixels, so a HiDPI window is captured at full resolution.
    const auto [w, h] = outputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        std::cerr << "screenshot " << file.string() << ": " << SDL_GetError() << "\n";
        return false;
    }
    // Format and pitch are those of the new surface, so the rows land in it without conversion
    // afterwards.
    bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok)
        std::cerr << "screenshot " << file.string() << ": " << SDL_GetError() << "\n";
    // A failed read skips the file, and the surface is freed on either path.
    ok = ok && writePng(shot, file);
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace engine
