#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class AssetPaths;
class Console;
class Fonts;

// A texture and its size in texels.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    explicit operator bool() const { return texture != nullptr; }
};

// Textures of one SDL renderer: image files by resolved path (kept for the renderer's
// life: there are only as many as the game has files), and rendered text lines by
// face, pixel size and string (dropped when unused for a while, since counters and
// timers make new strings every frame). Text is rendered white and tinted per vertex,
// so one texture serves every colour and gradient.
class TextureCache final {
public:
    TextureCache(SDL_Renderer* renderer, Fonts& fonts, Console& console);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image named as the game names it; empty when it cannot be found or read
    // (reported once per name).
    CachedTexture image(const std::string& assetName, const AssetPaths& assets);
    CachedTexture textLine(const std::string& face, int pixelSize, const std::string& line);
    // The lines a text breaks into, cached per face, size, string and wrap width.
    const std::vector<std::string>& lines(const std::string& face, float size, const std::string& text,
                                          float wrapWidth);

    // Call once a frame: ages the text entries and drops the stale ones.
    void endFrame();
    void clear();
    [[nodiscard]] std::size_t textCount() const { return m_text.size(); }

private:
    struct TextEntry {
        CachedTexture tex;
        std::uint64_t lastUsed = 0;
    };
    struct LayoutEntry {
        std::vector<std::string> lines;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* m_renderer;
    Fonts& m_fonts;
    Console& m_console;
    std::map<std::string, std::string> m_resolved; // asset name -> resolved path ("" = none)
    std::map<std::string, CachedTexture> m_images; // resolved path -> texture
    std::map<std::tuple<std::string, int, std::string>, TextEntry> m_text;
    std::map<std::tuple<std::string, float, std::string, float>, LayoutEntry> m_layouts;
    std::uint64_t m_frame = 0;
};

} // namespace engine
