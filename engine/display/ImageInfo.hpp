#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetPaths;

// Decoded RGBA pixels of an image file, row-major, 4 bytes a texel.
struct PixelData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    [[nodiscard]] std::uint8_t alphaAt(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

// Reads image files by asset name (cached), without needing a window: natural sizes for
// newImage and texels for outline tracing.
class ImageInfo final {
public:
    explicit ImageInfo(AssetPaths& assets) : m_assets(assets) {}
    [[nodiscard]] std::shared_ptr<const PixelData> pixels(const std::string& assetName);

private:
    AssetPaths& m_assets;
    std::map<std::string, std::shared_ptr<const PixelData>> m_cache;
};

} // namespace engine
