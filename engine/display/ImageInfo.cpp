/*
 * Decodes image files into tightly packed RGBA bytes and remembers the outcome by asset name. A
 * request is answered from the cache if possible; otherwise the name is resolved to a file,
 * loaded, converted to one pixel format and copied out of the SDL surface. An empty pointer means
 * that one of these steps failed.
 */
#include "engine/display/ImageInfo.hpp"

#include "engine/platform/AssetPaths.hpp"

#include <SDL2/SDL_image.h>
#include <cstring>

namespace engine {

std::shared_ptr<const PixelData> ImageInfo::pixels(const std::string& assetName)
{
    if (const auto it = m_cache.find(assetName); it != m_cache.end())
        return it->second;
    std::shared_ptr<const PixelData> result;
    if (const auto file = m_assets.resolve(assetName)) {
        if (SDL_Surface* loaded = IMG_Load(file->string().c_str())) {
            // RGBA32 fixes the byte order as R, G, B, A on any machine, which alphaAt() relies on
            // when it reads byte 3.
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
                auto data = std::make_shared<PixelData>();
                data->width = rgba->w;
                data->height = rgba->h;
                const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
                data->rgba.resize(row * static_cast<std::size_t>(rgba->h));
                SDL_LockSurface(rgba);
                for (int y = 0; y < rgba->h; ++y) {
                    // Copied row by row because the surface's pitch may include padding beyond the
                    // row's pixels.
                    std::memcpy(data->rgba.data() + row * static_cast<std::size_t>(y),
                                static_cast<const std::uint8_t*>(rgba->pixels) +
                                    static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                                row);
                }
                SDL_UnlockSurface(rgba);
                SDL_FreeSurface(rgba);
                result = std::move(data);
            }
            SDL_FreeSurface(loaded);
        }
    }
    // Failures are cached too, so a missing file is looked for only once.
    m_cache.emplace(assetName, result);
    return result;
}

} // namespace engine
