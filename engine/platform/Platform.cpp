/*
 * Settles the folder for the game's data and keeps a device id in it. The constructor creates the
 * folder, while deviceId works lazily: a given id wins, then the stored file, then a new random
 * one, and the result is cached so later calls touch no file. File system failures are not
 * reported to the caller.
 */
#include "engine/platform/Platform.hpp"

#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

namespace engine {

namespace {

constexpr const char* deviceIdFile = "device-id";
constexpr std::size_t deviceIdLength = 32;

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Accepts 1 to 128 bytes without blanks or control characters. The bytes are read as unsigned
// because values from 0x80 up would be negative in a signed char and fail the first test.
bool validId(const std::string& id)
{
    if (id.empty() || id.size() > 128)
        return false;
    for (unsigned char c : id) {
        if (c <= 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

std::string randomId()
{
    std::random_device rd;
    // Both ends are included, so a draw is a valid index into the 16 digits.
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (std::size_t i = 0; i < deviceIdLength; ++i)
        id += "0123456789abcdef"[digit(rd)];
    return id;
}

} // namespace

std::filesystem::path Platform::defaultDocumentsDir()
{
    // The XDG base directory rules: relative values are to be ignored.
    const std::filesystem::path xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute())
        return xdg / "korvex";
    // With HOME=/home/user the result is /home/user/.local/share/korvex. An unset variable and an
    // empty one count the same.
    const std::string home = env("HOME");
    if (!home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "korvex";
    // The error code overload does not throw; on failure the path is empty and the result is the
    // relative korvex-data.
    std::error_code ec;
    return std::filesystem::current_path(ec) / "korvex-data";
}

Platform::Platform(std::filesystem::path documentsDir, std::string platformName, std::string deviceId)
    : m_documents(documentsDir.empty() ? defaultDocumentsDir() : std::move(documentsDir)),
      m_platformName(std::move(platformName)), m_deviceId(std::move(deviceId))
{
    std::error_code ec;
    std::filesystem::create_directories(m_documents, ec);
}

const std::string& Platform::deviceId()
{
    if (!m_deviceId.empty())
        return m_deviceId;
    const std::filesystem::path file = m_documents / deviceIdFile;
    {
        // The enclosing block closes this stream before the same file is opened for writing below.
        std::ifstream in(file);
        std::string stored;
        if (in && std::getline(in, stored) && validId(stored)) {
            m_deviceId = stored;
            return m_deviceId;
        }
    }
    // Made once per install; if it cannot be kept, this run still has a stable id.
    m_deviceId = randomId();
    std::error_code ec;
    // Repeated from the constructor, as the folder may have been removed since.
    std::filesystem::create_directories(m_documents, ec);
    std::ofstream out(file, std::ios::trunc);
    if (out)
        out << m_deviceId << '\n';
    return m_deviceId;
}

} // namespace engine
