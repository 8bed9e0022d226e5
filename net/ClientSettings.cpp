/*
 * Fills a ClientSettings from a text file and from environment variables, passing both through
 * applySetting so that a value meets the same checks whichever source it came from. A refused
 * value leaves its field as the earlier layer set it, adds a line to the problems list, and
 * loading carries on. Callers of loadClientSettings therefore get settings back even after errors
 * and learn of them only from that list.
 */
#include "net/ClientSettings.hpp"

#include "net/Wire.hpp"

#include <charconv>
#include <cstdlib>
#include <fstream>

#ifndef KORVEX_DEFAULT_APP_KEY
#define KORVEX_DEFAULT_APP_KEY ""
#endif
#ifndef KORVEX_DEFAULT_SECRET_KEY
#define KORVEX_DEFAULT_SECRET_KEY ""
#endif

namespace net {

namespace {

// The set includes '\r' because std::getline leaves it on lines with CRLF endings. For "  a b \r",
// first is 2 and last is 4, so the three characters "a b" remain.
std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool setAddress(const std::string& value, std::string& host, int& port)
{
    const auto parsed = wire::parseHostPort(value);
    // Port 0 is refused because effectiveProbePort takes it to mean the service's own port. Host
    // and port are written only after this check, so a bad address changes neither.
    if (!parsed || parsed->second == 0) {
        return false;
    }
    host = parsed->first;
    port = parsed->second;
    return true;
}

// One setting by name; false when the name is unknown or the value unusable.
bool applySetting(const std::string& key, const std::string& value, ClientSettings& settings)
{
    if (key == "service") {
        return setAddress(value, settings.host, settings.port);
    }
    if (key == "probe") {
        return setAddress(value, settings.probeHost, settings.probePort);
    }
    if (key == "app_key" || key == "secret_key") {
        if (value.empty()) {
            return false;
        }
        (key == "app_key" ? settings.appKey : settings.secretKey) = value;
        return true;
    }
    if (key == "connect_timeout_ms") {
        int ms = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), ms);
        // from_chars stops at the first character it cannot use, so the end check refuses
        // "5000ms"; a number too large for int comes back as an error.
        if (error != std::errc{} || end != value.data() + value.size() || ms <= 0) {
            return false;
        }
        settings.connectTimeoutMs = ms;
        return true;
    }
    return false;
}

} // namespace

std::string ClientSettings::describe() const
{
    return "service " + host + ":" + std::to_string(port) + ", probe " + effectiveProbeHost() + ":" +
           std::to_string(effectiveProbePort()) + ", app key " +
           (appKey.empty() ? "(none)" : appKey.substr(0, 8) + "...") + ", secret key " +
           (secretKey.empty() ? "not set" : "set");
}

ClientSettings defaultClientSettings()
{
    ClientSettings settings;
    settings.appKey = KORVEX_DEFAULT_APP_KEY;
    settings.secretKey = KORVEX_DEFAULT_SECRET_KEY;
    return settings;
}

EnvironmentLookup processEnvironment()
{
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

bool applySettingsFile(const std::string& path, ClientSettings& settings, std::vector<std::string>& problems)
{
    std::ifstream file(path);
    if (!file) {
        problems.push_back("settings file " + path + " could not be read");
        return false;
    }
    std::string raw;
    int number = 0;
    while (std::getline(file, raw)) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a value
        // cuts it too: "app_key = ab#cd" stores "ab".
        const std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) {
            continue;
        }
        // Only the first '=' splits the line, so "secret_key = a=b" stores "a=b".
        const auto equals = line.find('=');
        const std::string key = equals == std::string::npos ? line : trim(line.substr(0, equals));
        if (equals == std::string::npos || !applySetting(key, trim(line.substr(equals + 1)), settings)) {
            // The value is left out of the message: on a secret_key line it is the secret.
            problems.push_back(path + ":" + std::to_string(number) + ": bad setting '" + key + "'");
        }
    }
    return true;
}

ClientSettings loadClientSettings(const EnvironmentLookup& environment, std::vector<std::string>& problems)
{
    ClientSettings settings = defaultClientSettings();
    if (const auto file = environment("KORVEX_KEYS_FILE"); file && !file->empty()) {
        applySettingsFile(*file, settings, problems);
    }
    const std::pair<const char*, const char*> variables[] = {
        {"KORVEX_SERVICE", "service"},
        {"KORVEX_APP_KEY", "app_key"},
        {"KORVEX_SECRET_KEY", "secret_key"},
        {"KORVEX_PROBE", "probe"},
    };
    for (const auto& [variable, key] : variables) {
        // An unset variable is skipped, while a key variable set to nothing is refused, reported,
        // and leaves the key already loaded.
        if (const auto value = environment(variable); value && !applySetting(key, *value, settings)) {
            problems.push_back(std::string(variable) + " is not usable");
        }
    }
    return settings;
}

} // namespace net
