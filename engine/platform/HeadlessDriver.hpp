#pragma once

#include "engine/platform/Script.hpp"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Renderer;

// Runs an engine with no window, no sound and no pacing: script commands become input
// between frames, and frames are stepped as fast as they go. Each input command
// delivers its input and then runs one frame (a tap two: began on one, ended on the
// next), so the game has reacted before the next command; suspend and resume only
// deliver their event. Screenshots render the current frame offscreen on demand, so
// runs that never look cost nothing for drawing.
//
// The driver's own messages go to `err`; the game's console lines are not its business.
class HeadlessDriver final {
public:
    HeadlessDriver(Engine& engine, std::ostream& err);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Stops stepping after this many frames in all (a script still running is cut short).
    void setFrameLimit(std::optional<std::int64_t> frames) { m_limit = frames; }
    // Name used in messages about the script ("script FILE:LINE: …").
    void setScriptName(std::string name) { m_scriptName = std::move(name); }

    // Runs the commands; then, with a frame limit, steps until it is reached; without
    // one and without commands, steps one frame. 0 when all went well, 1 when a command
    // failed (its line is reported).
    int run(const std::vector<ScriptCommand>& commands);
    // Runs one command; false (reported) when it failed.
    bool execute(const ScriptCommand& cmd);

    bool screenshot(const std::filesystem::path& file);
    bool dump(const std::filesystem::path& file);

    // True once the frame limit was reached or the game asked to exit.
    [[nodiscard]] bool finished() const;
    [[nodiscard]] std::int64_t framesRun() const { return m_framesRun; }

private:
    bool step();
    bool steps(std::int64_t n);
    bool tapAt(float x, float y);
    bool fail(const ScriptCommand& cmd, const std::string& message);

    Engine& m_engine;
    std::ostream& m_err;
    std::unique_ptr<Renderer> m_offscreen;
    std::optional<std::int64_t> m_limit;
    std::int64_t m_framesRun = 0;
    std::string m_scriptName = "script";
};

} // namespace engine
