#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Device facts and device calls the game uses. Desktop: the status bar and idle timer
// calls do nothing; exit requests end the frame loop.
class Platform final {
public:
    // Default: $XDG_DATA_HOME/korvex (or ~/.local/share/korvex), created on demand.
    static std::filesystem::path defaultDocumentsDir();

    Platform(std::filesystem::path documentsDir, std::string platformName = "Linux", std::string deviceId = {});

    [[nodiscard]] const std::filesystem::path& documentsDir() const { return m_documents; }
    [[nodiscard]] const std::string& platformName() const { return m_platformName; }
    void setPlatformName(std::string name) { m_platformName = std::move(name); }
    // A random id made once per install and kept in the documents folder ("device-id"),
    // unless one was given. Never a hardware id.
    [[nodiscard]] const std::string& deviceId();

    void setStatusBarHidden(bool hidden) { m_statusBarHidden = hidden; }
    [[nodiscard]] bool statusBarHidden() const { return m_statusBarHidden; }
    void setIdleTimer(bool enabled) { m_idleTimer = enabled; }
    [[nodiscard]] bool idleTimer() const { return m_idleTimer; }
    void requestExit() { m_exitRequested = true; }
    [[nodiscard]] bool exitRequested() const { return m_exitRequested; }

private:
    std::filesystem::path m_documents;
    std::string m_platformName;
    std::string m_deviceId;
    bool m_statusBarHidden = false;
    bool m_idleTimer = true;
    bool m_exitRequested = false;
};

} // namespace engine
