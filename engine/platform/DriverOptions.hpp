#pragma once

#include "engine/core/Engine.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How the desktop binary was asked to run: from its command line, with the
// environment filling in what the command line left out.
struct DriverOptions {
    bool help = false;
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::filesystem::path docs;
    std::filesystem::path assets;
    std::string platform;
    std::optional<std::int64_t> clock;
    std::string deviceId;
    int screenWidth = 1080; // the simulated screen (headless)
    int screenHeight = 1920;
    std::optional<std::pair<int, int>> window; // the desktop window, in points
    std::filesystem::path script;
    std::filesystem::path screenshot;
    std::filesystem::path dumpScene;
    // Font files instead of the installed ones (environment only).
    std::string pixelFont, systemFont, systemBoldFont;
    std::vector<std::string> warnings; // non-fatal: printed to stderr by the caller
};

struct DriverOptionsResult {
    DriverOptions options;
    std::string error; // non-empty: a wrong option or value (exit code 2)
};

// Reads the environment by name; empty when unset.
using EnvLookup = std::function<std::string(const std::string& name)>;
EnvLookup processEnvironment();

// Accepts "--name value" and "--name=value".
DriverOptionsResult parseDriverOptions(const std::vector<std::string>& args, const EnvLookup& env);
std::string driverUsage(const std::string& program);

// The engine settings those options ask for.
EngineConfig engineConfigFor(const DriverOptions& options);

} // namespace engine
