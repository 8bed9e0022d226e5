/*
 * Turns a command line into one run of the engine and a process exit code. launch wraps
 * launchChecked in a catch; launchChecked answers help and errors itself, and otherwise picks the
 * windowed or the headless run. Both runs build an Engine, start the game on it, drive it, and
 * release the game's handle while the engine still exists. Explicit resets do that on the normal
 * path, and declaration order does it when something throws.
 */
#include "engine/platform/Launcher.hpp"

#include "engine/audio/SdlAudio.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/DesktopLoop.hpp"
#include "engine/platform/DriverOptions.hpp"
#include "engine/platform/HeadlessDriver.hpp"
#include "engine/platform/Script.hpp"
#include "engine/render/SdlRenderer.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace engine {

namespace {

int runHeadless(const DriverOptions& options, const std::vector<ScriptCommand>& commands, const GameStart& startGame)
{
    Engine engine(engineConfigFor(options));
    // Declared after the engine, so unwinding destroys it first if the driver throws.
    std::shared_ptr<void> game;
    if (startGame)
        game = startGame(engine);

    HeadlessDriver driver(engine, std::cerr);
    driver.setFrameLimit(options.frames);
    driver.setScriptName(options.script.empty() ? "script" : options.script.string());
    int code = driver.run(commands);
    // Outputs are written even when the script failed. A failed write turns the code into 1, and a
    // good one leaves the driver's code as it was.
    if (!options.screenshot.empty() && !driver.screenshot(options.screenshot))
        code = 1;
    if (!options.dumpScene.empty() && !driver.dump(options.dumpScene))
        code = 1;
    // Sent before the reset below, while the game is still there to react.
    engine.input().system(SystemEventType::ApplicationExit);
    game.reset();
    return code;
}

int runDesktop(const DriverOptions& options, const GameStart& startGame)
{
    // The size is settled before the engine exists and stored in a copy of the options, so the
    // engine's configuration and the window get the same numbers.
    const auto [w, h] = options.window ? *options.window : DesktopLoop::defaultWindowSize();
    DriverOptions sized = options;
    sized.window = std::make_pair(w, h);
    Engine engine(engineConfigFor(sized));

    auto window = SdlRenderer::createWindow("Korvex", w, h, engine.fonts(), engine.console());
    if (!window) {
        std::cerr << "korvex: cannot open a window (no display?); --headless runs without one\n";
        return 1;
    }
    // Taken before the pointer is moved into the engine, because the loop below still needs the
    // concrete renderer.
    SdlRenderer& view = *window;
    engine.setRenderer(std::move(window));
    // Sound is optional: if it cannot be opened, the run goes on without setting it.
    if (auto audio = SdlAudio::open(engine.assets(), engine.console()))
        engine.setAudio(std::move(audio));

    DesktopLoop loop(engine, view);
    std::shared_ptr<void> game;
    if (startGame)
        game = startGame(engine);
    loop.run(options.frames);
    game.reset();
    return 0;
}

int launchChecked(int argc, char** argv, const GameStart& startGame)
{
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "korvex";
    // Skips the program name. With argc 0 the offset is 0 too, so the range is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const DriverOptionsResult parsed = parseDriverOptions(args, processEnvironment());
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << " (see " << program << " --help)\n";
        return 2;
    }
    const DriverOptions& options = parsed.options;
    if (options.help) {
        std::cout << driverUsage(program);
        return 0;
    }
    // Warnings do not stop the run, and they come after the help exit, so --help prints without
    // them.
    for (const auto& w : options.warnings)
        std::cerr << program << ": " << w << "\n";

    if (!options.headless)
        return runDesktop(options, startGame);

    // The script is read and checked whole before anything runs, so a typo on its last
    // line does not leave a half-run game behind.
    std::vector<ScriptCommand> commands;
    if (!options.script.empty()) {
        std::ifstream in(options.script, std::ios::binary);
        if (!in) {
            std::cerr << program << ": --script: cannot read " << options.script.string() << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        // The temporary string is gone after this line, which is fine because the parsed commands
        // hold their own copies of the text.
        const ScriptParse script = parseScript(text.str());
        if (!script.ok()) {
            // Printed as file:line: message, for example tour.txt:3: unknown command "tpa".
            std::cerr << options.script.string() << ":" << script.errorLine << ": " << script.error << "\n";
            return 2;
        }
        commands = script.commands;
    }
    return runHeadless(options, commands, startGame);
}

} // namespace

int launch(int argc, char** argv, const GameStart& startGame)
{
    // Whatever escapes the game ends the run with a message, not an abort and a core file.
    try {
        return launchChecked(argc, argv, startGame);
    } catch (const std::exception& e) {
        std::cerr << "korvex: stopped: " << e.what() << "\n";
        return 1;
    }
}

} // namespace engine
