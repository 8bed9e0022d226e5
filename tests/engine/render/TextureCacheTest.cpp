/*
 * Checks that the texture cache lets go of text that is no longer drawn, keeps text still in use,
 * and loads an image once per asset name. The fixture draws with a software renderer onto a small
 * in-memory surface, so no window is needed. Cache and fonts share one console, whose lines show
 * how often a missing file was reported. The text test calls endFrame after each round of drawing,
 * which gives the cache its frame borders.
 */
#include "engine/render/TextureCache.hpp"

#include "engine/platform/AssetPaths.hpp"
#include "engine/platform/Console.hpp"
#include "engine/render/Fonts.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)), fonts(Fonts::defaultPaths(), console)
    {
    }
    ~TextureCacheTest() override
    {
        // The textures belong to the renderer, so the cache has to go first. Left to member
        // destruction, it would be torn down only after the renderer was gone.
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Console console;
    Fonts fonts;
    std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(renderer, fonts, console);
};

TEST_F(TextureCacheTest, TextThatChangesEveryFrameDoesNotPileUp)
{
    // A countdown shows a new string each frame; the label beside it stays the same.
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_TRUE(cache->textLine(font::pixel, 24, "Time " + std::to_string(frame)));
        ASSERT_TRUE(cache->textLine(font::pixel, 24, "Score"));
        cache->endFrame();
    }
    // The loop asked for 601 different strings, so a count under 150 shows that old ones were
    // dropped.
    EXPECT_LT(cache->textCount(), 150u);
    EXPECT_GT(cache->textCount(), 1u);
    const CachedTexture a = cache->textLine(font::pixel, 24, "Score");
    const CachedTexture b = cache->textLine(font::pixel, 24, "Score");
    EXPECT_EQ(a.texture, b.texture); // kept, not rendered again
    EXPECT_GT(a.width, 0);
}

TEST_F(TextureCacheTest, ImagesAreFoundByTheirAssetNamesOnce)
{
    testing::TempDir dir;
    testing::writePng(dir.path() / "assets" / "sounds-and-images" / "dot.png", 3, 2, [](int, int) {
        return testing::Rgba{1, 2, 3, 255};
    });
    const AssetPaths assets(dir.path() / "assets");
    const CachedTexture t = cache->image("sounds-and-images/dot.png", assets);
    ASSERT_TRUE(t);
    EXPECT_EQ(t.width, 3);
    EXPECT_EQ(t.height, 2);
    EXPECT_EQ(cache->image("sounds-and-images/dot.png", assets).texture, t.texture);
    EXPECT_FALSE(cache->image("nowhere.png", assets));
    EXPECT_FALSE(cache->image("nowhere.png", assets));
    // This counts all console lines, so a message from the fonts would fail it too.
    EXPECT_EQ(console.lines().size(), 1u); // one line for the missing file
}

} // namespace
} // namespace engine
