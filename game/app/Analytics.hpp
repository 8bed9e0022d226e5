#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Clock;
}

namespace game {

// Named analytics events, logged on Android only. Our stand-in for the analytics service
// appends each event as one JSON line to "analytics.jsonl" in the documents folder.
class Analytics final {
public:
    Analytics(std::filesystem::path documents, const engine::Clock& clock) : m_file(std::move(documents) / "analytics.jsonl"), m_clock(clock) {}

    // Starts the service (start-up does this on Android only).
    void initialise(std::string applicationKey);
    [[nodiscard]] bool isStarted() const { return m_started; }
    // Logs one event when the service was started; does nothing otherwise.
    void log(std::string_view eventName);

private:
    std::filesystem::path m_file;
    const engine::Clock& m_clock;
    bool m_started = false;
};

} // namespace game
