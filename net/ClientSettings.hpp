#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace net {

// Where the multiplayer service is and how to sign in to it. The defaults below are the only place
// the game's service address lives; the keys default to what the build was configured with
// (KORVEX_DEFAULT_APP_KEY / KORVEX_DEFAULT_SECRET_KEY, empty unless set) and are normally given by a
// settings file or the environment. Nothing here ever prints the secret key.
struct ClientSettings {
    std::string host = "127.0.0.1";
    int port = 7420;
    std::string appKey;
    std::string secretKey;
    // Host and port the connectivity probe connects to; empty host / port 0: the service's own.
    std::string probeHost;
    int probePort = 0;
    int connectTimeoutMs = 5000; // a log-in that takes longer reports a connection error

    [[nodiscard]] std::string effectiveProbeHost() const { return probeHost.empty() ? host : probeHost; }
    [[nodiscard]] int effectiveProbePort() const { return probePort == 0 ? port : probePort; }

    // One line for the console: the address, the probe, the application key, and only whether a
    // secret key is set.
    [[nodiscard]] std::string describe() const;
};

// The build's defaults: the struct's own values plus the keys the build was configured with.
ClientSettings defaultClientSettings();

// Looks a variable up by name; the real one reads the process environment.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvironmentLookup processEnvironment();

// Reads "key = value" lines into `settings` ('#' starts a comment): service = host:port,
// app_key, secret_key, probe = host:port, connect_timeout_ms. Each problem (missing file, bad line,
// unknown key) is added to `problems` without the offending value; good lines still apply.
bool applySettingsFile(const std::string& path, ClientSettings& settings, std::vector<std::string>& problems);

// Defaults, then the file named by KORVEX_KEYS_FILE, then KORVEX_SERVICE (host:port),
// KORVEX_APP_KEY, KORVEX_SECRET_KEY and KORVEX_PROBE (host:port), each later one winning.
ClientSettings loadClientSettings(const EnvironmentLookup& environment, std::vector<std::string>& problems);

} // namespace net
