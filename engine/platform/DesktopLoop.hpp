#pragma once

#include "engine/input/Events.hpp"

#include <cstdint>
#include <optional>
#include <utility>

union SDL_Event;

namespace engine {

class Engine;
class SdlRenderer;

// The desktop frame loop: paces Engine::step() against the wall clock at 30 frames a
// second (after a stall the lost time is dropped, not caught up), and turns window
// events into the phone's input: the left mouse button is one finger, Escape the back
// key (an unclaimed one exits), Space one shake, minimise/restore suspend/resume, typed
// text and the editing keys ("backspace", "enter") go to the focused field, and a resized
// window is letterboxed anew.
class DesktopLoop final {
public:
    // The renderer is the one attached to the engine (it owns the window).
    DesktopLoop(Engine& engine, SdlRenderer& window);

    // Runs until the window closes, the game asks to exit, or `frames` have run.
    void run(std::optional<std::int64_t> frames = std::nullopt);

    // Handles one SDL event; false when it asks the loop to end.
    bool handle(const SDL_Event& e);

    // A 9:16 window that fits the desktop (about 85% of its usable height).
    static std::pair<int, int> defaultWindowSize();

private:
    void syncScreen();
    void mouseTouch(TouchPhase phase, int x, int y);

    Engine& m_engine;
    SdlRenderer& m_window;
    bool m_mouseDown = false;
    bool m_suspended = false;
};

} // namespace engine
