#pragma once

#include "engine/audio/RecordingAudio.hpp"
#include "engine/core/Engine.hpp"
#include "game/Game.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh temporary folder, removed again at the end of the test.
class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct HarnessOptions {
    std::string platform = "Linux";
    std::int64_t clockEpoch = 1'700'000'000;
    std::string deviceId = "testdevice";
    // The multiplayer service; by default a loopback port nothing listens on (offline).
    std::string serviceHost = "127.0.0.1";
    int servicePort = 0;
    std::string appKey;
    std::string secretKey;
    // Stop the boot at the game start: launchGame only counts its calls.
    bool stubLaunchGame = true;
};

// A headless Game: no window, recording audio, a fixed wall clock that advances with the
// frames, a temporary documents folder (or a given one, to restart on the same files).
class GameHarness final {
public:
    explicit GameHarness(HarnessOptions options = {}, std::optional<std::filesystem::path> documents = {});
    ~GameHarness();

    void boot() { game->boot(); }
    void frames(int n) { engine->run(n); }
    void waitMs(double ms) { engine->advance(ms); }

    // A touch began on one frame and ended on the next, at content coordinates.
    void tapAt(float x, float y);
    // The centre of the topmost visible object of that name; fails the test when there is none.
    bool tapNamed(const std::string& name);
    [[nodiscard]] engine::DisplayPtr find(const std::string& name) const;

    [[nodiscard]] const std::vector<std::string>& lines() const { return engine->console().lines(); }
    [[nodiscard]] bool printed(const std::string& line) const { return engine->console().contains(line); }
    [[nodiscard]] engine::RecordingAudio& audio();
    [[nodiscard]] const std::filesystem::path& documents() const { return m_documents; }
    // A save file parsed as JSON (null when missing or unreadable).
    [[nodiscard]] nlohmann::json readJson(const std::string& fileName) const;

    int launchGameCalls = 0;
    double launchGameAtMs = -1.0;

    std::unique_ptr<TempDir> tempDir;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<game::Game> game;

private:
    std::filesystem::path m_documents;
};

// A port on the loopback interface that nothing listens on right now.
int unusedLoopbackPort();

} // namespace testing_support
