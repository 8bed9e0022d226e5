/*
 * Plays script commands into an engine without a window. run() hands each command to execute(),
 * which delivers input and advances time through step(), the one place where frames are run and
 * counted. Because step() asks finished() first, the frame limit and the game's exit request hold
 * for every command. Being cut short by either is not a failure; only fail() makes a command, and
 * so the run, unsuccessful.
 */
#include "engine/platform/HeadlessDriver.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/SceneDump.hpp"
#include "engine/platform/SceneQuery.hpp"
#include "engine/render/SdlRenderer.hpp"

#include <cmath>
#include <fstream>
#include <ostream>
#include <system_error>

namespace engine {

namespace {

using Kind = ScriptCommand::Kind;

// Frames needed for at least `ms` of game time.
std::int64_t framesFor(double ms)
{
    // Rounds up, but forgives tiny division errors: a quotient of 3.0000000001 gives 3 frames,
    // while 3.01 gives 4.
    return static_cast<std::int64_t>(std::ceil(ms / Engine::frameMs - 1e-9));
}

} // namespace

HeadlessDriver::HeadlessDriver(Engine& engine, std::ostream& err) : m_engine(engine), m_err(err) {}

// Defined here because destroying the unique_ptr needs the complete Renderer type, which the
// header only declares.
HeadlessDriver::~HeadlessDriver() = default;

bool HeadlessDriver::finished() const
{
    // A limit of 0 is reached before the first frame; no limit leaves only the exit request.
    return (m_limit && m_framesRun >= *m_limit) || m_engine.platform().exitRequested();
}

bool HeadlessDriver::step()
{
    if (finished())
        return false;
    m_engine.step();
    ++m_framesRun;
    return true;
}

bool HeadlessDriver::steps(std::int64_t n)
{
    for (std::int64_t i = 0; i < n; ++i) {
        if (!step())
            return false;
    }
    return true;
}

bool HeadlessDriver::tapAt(float x, float y)
{
    Input& in = m_engine.input();
    // The game needs a frame between the two phases to see the finger down. If the first frame
    // uses up the limit, Ended is still delivered but the second step is refused.
    in.touch(TouchPhase::Began, x, y, 0, m_engine.getTimer());
    if (!step())
        return false;
    in.touch(TouchPhase::Ended, x, y, 0, m_engine.getTimer());
    return step();
}

bool HeadlessDriver::fail(const ScriptCommand& cmd, const std::string& message)
{
    m_err << m_scriptName << ":" << cmd.line << ": " << message << "\n";
    // Always false, so execute() can report and return in one statement.
    return false;
}

int HeadlessDriver::run(const std::vector<ScriptCommand>& commands)
{
    for (const ScriptCommand& cmd : commands) {
        // Ending here still returns 0, so commands left over are not an error.
        if (finished())
            break; // the frame limit cuts a script short
        if (!execute(cmd))
            return 1;
    }
    if (m_limit) {
        // step() does the work in the condition and turns false at the limit or on an exit
        // request.
        while (step()) {
        }
    } else if (commands.empty()) {
        step();
    }
    return 0;
}

bool HeadlessDriver::execute(const ScriptCommand& cmd)
{
    Input& in = m_engine.input();
    switch (cmd.kind) {
    case Kind::Wait:
        // The result of steps() is ignored on purpose: false means the run is finished, which
        // run() notices before the next command.
        steps(framesFor(cmd.number));
        return true;
    case Kind::Frames:
        steps(static_cast<std::int64_t>(cmd.number));
        return true;
    case Kind::Tap:
        tapAt(cmd.x, cmd.y);
        return true;
    case Kind::TapName:
    case Kind::TapText: {
        const bool byName = cmd.kind == Kind::TapName;
        const DisplayPtr target =
            byName ? findTopmostNamed(m_engine.display(), cmd.text) : findTopmostText(m_engine.display(), cmd.text);
        if (!target) {
            return fail(cmd, byName ? "no visible object named \"" + cmd.text + "\""
                                    : "no visible text showing \"" + cmd.text + "\"");
        }
        // Taps the centre of the target's bounds as they are now, before the tap's own frames run.
        const Point c = boundsCentre(*target);
        tapAt(c.x, c.y);
        return true;
    }
    case Kind::Down:
    case Kind::Move:
    case Kind::Up: {
        const TouchPhase phase = cmd.kind == Kind::Down   ? TouchPhase::Began
                                 : cmd.kind == Kind::Move ? TouchPhase::Moved
                                                          : TouchPhase::Ended;
        // Uses the same touch id as tapAt(), so Down, Move and Up in separate commands form one
        // gesture.
        in.touch(phase, cmd.x, cmd.y, 0, m_engine.getTimer());
        step();
        return true;
    }
    case Kind::Shake:
        // One shake per frame: a count of 3 takes three frames, fewer if the run finishes first.
        for (int i = 0; i < static_cast<int>(cmd.number); ++i) {
            in.accelerometer(AccelerometerEvent{.xInstant = 1.0f, .isShake = true});
            if (!step())
                break;
        }
        return true;
    case Kind::Key: {
        in.key(cmd.text, KeyPhase::Down);
        // Asked between Down and Up, so the answer belongs to this press.
        const bool unhandled = cmd.text == "back" && in.backKeyUnhandled();
        in.key(cmd.text, KeyPhase::Up);
        if (unhandled) {
            // What a phone does with an unclaimed back key.
            m_err << m_scriptName << ":" << cmd.line << ": back key not handled, exiting\n";
            // Makes finished() true, so no further frame runs and run() ends with 0.
            m_engine.platform().requestExit();
            return true;
        }
        step();
        return true;
    }
    case Kind::Alert: {
        const auto open = m_engine.alerts().open();
        if (open.empty())
            return fail(cmd, "no alert is open");
        // The last alert in the list is the one reported. top refers into the local list, so its
        // title and buttons can still be read after press().
        const auto& top = open.back();
        if (!m_engine.alerts().press(static_cast<int>(cmd.number))) {
            return fail(cmd, "the alert \"" + top.title + "\" has " + std::to_string(top.buttons.size()) +
                                 " button(s), not " + std::to_string(static_cast<int>(cmd.number)));
        }
        step();
        return true;
    }
    case Kind::Text:
        in.textInput(cmd.text);
        step();
        return true;
    case Kind::Suspend:
        in.system(SystemEventType::ApplicationSuspend);
        return true;
    case Kind::Resume:
        in.system(SystemEventType::ApplicationResume);
        return true;
    case Kind::Screenshot:
        if (!screenshot(cmd.text))
            return fail(cmd, "screenshot failed");
        return true;
    case Kind::Dump:
        if (!dump(cmd.text))
            return fail(cmd, "dump failed");
        return true;
    }
    return true;
}

bool HeadlessDriver::screenshot(const std::filesystem::path& file)
{
    // Created on first use and kept for later screenshots. Rendering does not step the engine, so
    // taking one leaves the frame count alone.
    if (!m_offscreen) {
        m_offscreen = SdlRenderer::createOffscreen(m_engine.fonts(), m_engine.console());
        if (!m_offscreen)
            return false;
    }
    m_offscreen->render(m_engine.display());
    return m_offscreen->saveScreenshot(file);
}

bool HeadlessDriver::dump(const std::filesystem::path& file)
{
    std::error_code ec;
    // The error code is not examined: if the folder could not be made, opening the file fails and
    // the stream check below reports it.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out)
        out << dumpScene(m_engine).dump(2) << "\n";
    if (!out) {
        m_err << "dump " << file.string() << ": cannot write the file\n";
        return false;
    }
    return true;
}

} // namespace engine
