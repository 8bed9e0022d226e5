#pragma once

#include <functional>
#include <memory>

namespace engine {

class Engine;

// Starts the game on a ready engine: builds its first screen, attaches its listeners.
// Starts the game on the engine and returns whatever must stay alive while it runs; the
// launcher releases it before the engine goes, so the game never outlives its engine.
using GameStart = std::function<std::shared_ptr<void>(Engine& engine)>;

// The desktop binary's whole life: reads the command line and environment, builds the
// engine, attaches the window renderer and SDL audio (or, headless, nothing: null
// audio and on-demand offscreen screenshots), hands the engine to the game, then runs
// the desktop loop or the headless driver. Returns the process exit code: 0, 1 when a
// run failed (no window, a script command that could not be done, an unwritable
// output), 2 for a wrong command line or a malformed script.
int launch(int argc, char** argv, const GameStart& startGame);

} // namespace engine
