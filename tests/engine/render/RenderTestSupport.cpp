/*
 * Gives the render tests an engine configuration, a way to write small PNG files and a way to read
 * pixels back. Both image paths go through SDL's RGBA32 format, so a colour written by writePng()
 * comes back from PngImage::at() with its channels in the same order.
 */
#include "tests/engine/render/RenderTestSupport.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <stdexcept>
namespace engine::testing {

EngineConfig testConfig(const TempDir& dir, int screenW, int screenH)
{
    std::filesystem::create_directories(dir.path() / "assets");
    EngineConfig c;
    c.documentsDir = dir.path() / "docs";
    c.assetRoot = dir.path() / "assets";
    c.screenWidth = screenW;
    c.screenHeight = screenH;
    // The clock start and device id are constants, so they do not vary between runs.
    c.clockEpoch = 1700000000;
    c.deviceId = "test-device";
    return c;
}

void writePng(const std::filesystem::path& file, int w, int h, Rgba (*colorAt)(int x, int y))
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < h; ++y) {
        // Rows are pitch bytes apart, which may be more than w * 4.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            const Rgba c = colorAt(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    std::filesystem::create_directories(file.parent_path());
    const int rc = IMG_SavePNG(s, file.string().c_str());
    // Freed before the result is checked, so a failed save does not leak the surface.
    SDL_FreeSurface(s);
    if (rc != 0)
        throw std::runtime_error(SDL_GetError());
}

PngImage::PngImage(const std::filesystem::path& file)
{
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // On failure the size stays 0, which is what loaded() tests.
    if (!loaded)
        return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return;
    m_w = rgba->w;
    m_h = rgba->h;
    m_rgba.resize(static_cast<std::size_t>(m_w) * m_h * 4);
    for (int y = 0; y < m_h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        // Drops any row padding, so at() can index by width alone.
        std::copy(row, row + m_w * 4, m_rgba.begin() + static_cast<std::ptrdiff_t>(y) * m_w * 4);
    }
    SDL_FreeSurface(rgba);
}

Rgba PngImage::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h)
        return {};
    const std::size_t i = (static_cast<std::size_t>(y) * m_w + x) * 4;
    return {m_rgba[i], m_rgba[i + 1], m_rgba[i + 2], m_rgba[i + 3]};
}

} // namespace engine::testing
