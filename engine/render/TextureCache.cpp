/*
 * Turns image files and lines of text into SDL textures on first request and hands out the stored
 * ones after that. Image lookups pass through two maps, name to path and path to texture, so two
 * names for one file share a texture. Text textures and wrapped lines are stamped with the frame
 * counter on each use, and endFrame() compares those stamps to find the stale ones.
 */
#include "engine/render/TextureCache.hpp"

#include "engine/platform/AssetPaths.hpp"
#include "engine/platform/Console.hpp"
#include "engine/render/Fonts.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

namespace {

// Text entries unused for this many frames are dropped; checked this often.
constexpr std::uint64_t textLifetimeFrames = 90;
// An entry goes 91 to 120 frames after its last use: one last used in frame 10 survives the check
// at 90 (80 frames old) and goes at 120 (110 old).
constexpr std::uint64_t sweepEveryFrames = 30;

// Takes over the surface and frees it whether or not a texture could be made. A null surface, as
// from a failed load, gives an empty result.
CachedTexture upload(SDL_Renderer* renderer, SDL_Surface* surface)
{
    if (!surface)
        return {};
    CachedTexture out;
    out.texture = SDL_CreateTextureFromSurface(renderer, surface);
    out.width = surface->w;
    out.height = surface->h;
    SDL_FreeSurface(surface);
    if (out.texture) {
        SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    }
    return out;
}

void destroy(CachedTexture& t)
{
    if (t.texture)
        SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Fonts& fonts, Console& console)
    : m_renderer(renderer), m_fonts(fonts), m_console(console)
{
}

TextureCache::~TextureCache()
{
    clear();
}

// The textures belong to the renderer, so this must run while it still exists. Stored failures are
// forgotten too, so missing names are looked up afresh.
void TextureCache::clear()
{
    for (auto& [path, t] : m_images)
        destroy(t);
    for (auto& [key, e] : m_text)
        destroy(e.tex);
    m_images.clear();
    m_text.clear();
    m_layouts.clear();
    m_resolved.clear();
}

CachedTexture TextureCache::image(const std::string& assetName, const AssetPaths& assets)
{
    auto named = m_resolved.find(assetName);
    if (named == m_resolved.end()) {
        const auto resolved = assets.resolve(assetName);
        // Plain images were reported when they were made (and are not looked up here);
        // a sheet's file is first met here.
        if (!resolved)
            m_console.print("WARNING: image not found: " + assetName);
        // A miss is stored as an empty path, which keeps later calls from resolving and warning
        // again.
        named = m_resolved.emplace(assetName, resolved ? resolved->string() : std::string()).first;
    }
    const std::string& path = named->second;
    if (path.empty())
        return {};

    auto it = m_images.find(path);
    if (it == m_images.end()) {
        CachedTexture t = upload(m_renderer, IMG_Load(path.c_str()));
        if (!t)
            m_console.print("Image unreadable: " + assetName + " (" + SDL_GetError() + ")");
        // A failed load is stored as well, so the file is not tried again on every draw.
        it = m_images.emplace(path, t).first;
    }
    return it->second;
}

CachedTexture TextureCache::textLine(const std::string& face, int pixelSize, const std::string& line)
{
    auto key = std::make_tuple(face, pixelSize, line);
    auto it = m_text.find(key);
    if (it == m_text.end()) {
        CachedTexture t;
        if (TTF_Font* f = m_fonts.font(face, pixelSize); f && !line.empty()) {
            t = upload(m_renderer, TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255}));
        }
        it = m_text.emplace(std::move(key), TextEntry{t, m_frame}).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.tex;
}

// The returned reference survives later insertions, since map nodes do not move, but not the
// entry's removal by endFrame() or clear().
const std::vector<std::string>& TextureCache::lines(const std::string& face, float size, const std::string& text,
                                                    float wrapWidth)
{
    auto key = std::make_tuple(face, size, text, wrapWidth);
    auto it = m_layouts.find(key);
    if (it == m_layouts.end()) {
        it = m_layouts.emplace(std::move(key), LayoutEntry{m_fonts.wrap(face, size, text, wrapWidth), m_frame}).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.lines;
}

void TextureCache::endFrame()
{
    ++m_frame;
    if (m_frame % sweepEveryFrames != 0)
        return;
    for (auto it = m_text.begin(); it != m_text.end();) {
        if (m_frame - it->second.lastUsed > textLifetimeFrames) {
            destroy(it->second.tex);
            it = m_text.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_layouts.begin(); it != m_layouts.end();) {
        it = m_frame - it->second.lastUsed > textLifetimeFrames ? m_layouts.erase(it) : std::next(it);
    }
}

} // namespace engine
