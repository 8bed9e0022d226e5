#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Geometry.hpp"
#include "engine/render/ShapeGeometry.hpp"
#include "engine/render/TextureCache.hpp"

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>
#include <optional>
#include <vector>

namespace engine {

class AssetPaths;
class Console;
class Display;
class DisplayObject;
class Fonts;
class Group;
class Image;
class Sprite;
class Text;
struct SheetFrame;

// Draws a Display's stage, then its overlay, into an SDL renderer's current target: the
// whole target black first (the letterbox bars), then every visible object through the
// content area's scale and origin. Everything goes through SDL_RenderGeometry, so
// rotation, mirroring and nested group transforms need no special cases; consecutive
// pieces with the same texture go out in one call.
class SceneDrawer final {
public:
    SceneDrawer(SDL_Renderer* renderer, Fonts& fonts, Console& console);

    void draw(Display& display);

private:
    struct Context {
        Affine world; // local -> pixels
        float alpha = 1.0f;
    };
    void drawObject(const DisplayObject& obj, const Affine& parent, float parentAlpha);
    void drawGroup(const Group& group, const Context& ctx);
    void drawShape(const DisplayObject& obj, const Context& ctx);
    void drawImage(const Image& img, const Context& ctx);
    void drawSprite(const Sprite& sprite, const Context& ctx);
    void drawText(const Text& text, const Context& ctx);
    void drawFrame(const std::string& sheetPath, const SheetFrame& frame, float sheetW, float sheetH, Bounds box,
                   float displayW, float displayH, const DisplayObject& obj, const Context& ctx);
    void drawTextured(const CachedTexture& tex, Bounds quad, float u0, float v0, float u1, float v1, const Paint& tint,
                      Bounds paintBox, const Context& ctx);
    void drawPlaceholder(Bounds box, const Context& ctx);

    // Adds m_mesh painted with `paint` across `paintBox`.
    void submitMesh(const Paint& paint, Bounds paintBox, const Context& ctx);
    void flush();
    void setClip(const std::optional<SDL_Rect>& clip);

    SDL_Renderer* m_renderer;
    Fonts& m_fonts;
    TextureCache m_textures;
    const AssetPaths* m_assets = nullptr;
    Mesh m_mesh;
    SDL_Texture* m_batchTexture = nullptr;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::optional<SDL_Rect> m_clip;
};

} // namespace engine
