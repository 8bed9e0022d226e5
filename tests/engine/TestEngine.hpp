#pragma once

// Shared by the engine's unit tests: an engine on a fresh temporary folder that holds its
// documents and its assets, so no test touches the user's files or the build's assets.
#include "engine/core/Engine.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace enginetest {

class TempDir final {
  public:
    TempDir()
    {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() /
                 ("korvex-engine-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

struct TestEngine {
    TempDir dir;
    std::unique_ptr<engine::Engine> engine;

    explicit TestEngine(std::function<void(engine::EngineConfig&)> tweak = {})
    {
        std::filesystem::create_directories(dir.path() / "docs");
        std::filesystem::create_directories(dir.path() / "assets");
        engine::EngineConfig config;
        config.documentsDir = dir.path() / "docs";
        config.assetRoot = dir.path() / "assets";
        config.deviceId = "test-device";
        if (tweak)
            tweak(config);
        engine = std::make_unique<engine::Engine>(config);
    }
    engine::Engine& operator*() { return *engine; }
    engine::Engine* operator->() { return engine.get(); }
    [[nodiscard]] std::filesystem::path asset(const std::string& name) const { return dir.path() / "assets" / name; }
};

// Writes a PNG of w × h texels; `alpha(x, y)` gives each texel's alpha (colour is white).
inline bool writePng(const std::filesystem::path& file, int w, int h,
                     const std::function<std::uint8_t(int, int)>& alpha)
{
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return false;
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = alpha(x, y);
        }
    }
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A PCM WAV file of the given length (8 kHz, mono, 8 bit: 8 bytes a ms).
inline void writeWav(const std::filesystem::path& file, int ms)
{
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 8000, bytes = static_cast<std::uint32_t>(ms) * 8;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate); // byte rate
    u16(1);
    u16(8);
    out.write("data", 4);
    u32(bytes);
    for (std::uint32_t i = 0; i < bytes; ++i)
        out.put(static_cast<char>(128));
}

} // namespace enginetest
