/*
 * Runs a real Engine and Game inside a test and lets the test drive them by object name or content
 * coordinates. The constructor settles the documents folder, builds the engine on it and then the
 * game on that engine; teardown goes the other way. Taps enter through the engine's input and are
 * stepped frame by frame, look-ups walk the live display tree, and readJson reads back what the
 * game left in the documents folder.
 */
#include "tests/game/harness/GameHarness.hpp"

#include <arpa/inet.h>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {
std::filesystem::path assetRoot()
{
    // The environment variable wins, so the same binary can run against another asset folder.
    if (const char* env = std::getenv("KORVEX_ASSETS")) {
        return env;
    }
    return std::filesystem::path(KORVEX_BINARY_DIR) / "assets";
}

// Walks children from last to first, because later children are drawn on top, so the first hit is
// the topmost. A hidden group is skipped with its whole subtree, and a group's contents are tried
// before the group's own name.
engine::DisplayPtr findIn(const engine::Group& group, const std::string& name)
{
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (!child->isVisible) {
            continue;
        }
        if (child->kind() == engine::DisplayKind::Group) {
            if (auto hit = findIn(static_cast<const engine::Group&>(*child), name)) {
                return hit;
            }
        }
        if (child->name == name) {
            return child;
        }
    }
    return nullptr;
}
} // namespace

TempDir::TempDir()
{
    // The process id keeps parallel test processes apart and the counter keeps folders within one
    // process apart.
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("korvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left by an earlier process that had the same id would otherwise leak its files into
    // this test.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir()
{
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

// Binding to port 0 makes the kernel choose a free port, which getsockname then reads back. The
// socket never listens and is closed before returning.
int unusedLoopbackPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

GameHarness::GameHarness(HarnessOptions options, std::optional<std::filesystem::path> documents)
{
    if (documents) {
        m_documents = *documents;
    } else {
        tempDir = std::make_unique<TempDir>();
        m_documents = tempDir->path();
    }
    engine::EngineConfig config;
    config.documentsDir = m_documents;
    config.assetRoot = assetRoot();
    config.platformName = options.platform;
    config.deviceId = options.deviceId;
    config.clockEpoch = options.clockEpoch;
    engine = std::make_unique<engine::Engine>(config);

    game::GameSettings settings;
    settings.service.host = options.serviceHost;
    settings.service.port = options.servicePort != 0 ? options.servicePort : unusedLoopbackPort();
    settings.service.appKey = options.appKey;
    settings.service.secretKey = options.secretKey;
    game = std::make_unique<game::Game>(*engine, settings);
    if (options.stubLaunchGame) {
        // Replaced before boot() runs, so the boot ends in this counter and the time of the last
        // call is kept.
        game->launchGame = [this] {
            ++launchGameCalls;
            launchGameAtMs = engine->getTimer();
        };
    }
}

GameHarness::~GameHarness()
{
    // The game holds on to the engine it was built with, so it goes first. tempDir is a member and
    // outlives this body, so the folder still exists while both shut down.
    game.reset();
    engine.reset();
}

void GameHarness::tapAt(float x, float y)
{
    engine->input().touch(engine::TouchPhase::Began, x, y, 0, engine->getTimer());
    engine->step();
    engine->input().touch(engine::TouchPhase::Ended, x, y, 0, engine->getTimer());
    engine->step();
}

engine::DisplayPtr GameHarness::find(const std::string& name) const
{
    // The overlay lies above the stage, so a name present in both resolves to the overlay's
    // object.
    if (auto hit = findIn(engine->display().overlay(), name)) {
        return hit;
    }
    return findIn(engine->display().stage(), name);
}

bool GameHarness::tapNamed(const std::string& name)
{
    auto obj = find(name);
    if (!obj) {
        ADD_FAILURE() << "no visible object named " << name;
        return false;
    }
    // Bounds are in content coordinates, as tapAt expects: xMin 100 and xMax 300 give a tap at x
    // 200.
    const auto b = obj->contentBounds();
    tapAt((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    return true;
}

engine::RecordingAudio& GameHarness::audio()
{
    return dynamic_cast<engine::RecordingAudio&>(engine->audio());
}

nlohmann::json GameHarness::readJson(const std::string& fileName) const
{
    std::ifstream in(m_documents / fileName);
    if (!in) {
        return nullptr;
    }
    // With exceptions off, malformed text yields a discarded value instead of a throw.
    return nlohmann::json::parse(in, nullptr, false);
}

} // namespace testing_support
