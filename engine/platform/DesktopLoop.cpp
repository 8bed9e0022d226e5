/*
 * Drives the engine from SDL. run() drains the event queue through handle(), measures the time
 * since the last pass, asks FramePacer how many frames are due, steps the engine and then sleeps
 * until the next frame or event. Mouse events go through mouseTouch(), which maps them to content
 * coordinates before Input sees them. m_mouseDown stops a second touch from beginning before the
 * first has ended or been cancelled, and m_suspended keeps suspend and resume alternating.
 */
#include "engine/platform/DesktopLoop.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/FramePacer.hpp"
#include "engine/render/SdlRenderer.hpp"

#include <SDL2/SDL.h>
#include <algorithm>
#include <chrono>

namespace engine {

namespace {

// The phone keys the desktop keyboard stands in for (the text fields' editing keys).
const char* keyName(SDL_Keycode sym)
{
    // Null tells handle() to ignore the key; typed characters arrive separately as SDL_TEXTINPUT.
    switch (sym) {
    case SDLK_ESCAPE:
        return "back";
    case SDLK_BACKSPACE:
        return "backspace";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "enter";
    default:
        return nullptr;
    }
}

} // namespace

DesktopLoop::DesktopLoop(Engine& engine, SdlRenderer& window) : m_engine(engine), m_window(window) {}

std::pair<int, int> DesktopLoop::defaultWindowSize()
{
    // This size stands when the video subsystem or the display bounds are unavailable.
    int w = 540, h = 960;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            // Integer arithmetic rounds down: a usable height of 1040 gives h = 884 and w = 884 *
            // 9 / 16 = 497.
            h = std::clamp(usable.h * 85 / 100, 320, 1920);
            w = h * 9 / 16;
        }
        // Balances the SDL_InitSubSystem call above; SDL counts these references, so video already
        // in use elsewhere stays up.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return {w, h};
}

void DesktopLoop::syncScreen()
{
    const auto [w, h] = m_window.outputSize();
    // An empty output size is skipped, so the content area keeps its last real dimensions.
    if (w > 0 && h > 0)
        m_engine.display().contentArea().setScreenSize(w, h);
}

void DesktopLoop::mouseTouch(TouchPhase phase, int x, int y)
{
    // Mouse positions come in window points; the content area works in drawable pixels.
    int winW = 1, winH = 1;
    SDL_GetWindowSize(m_window.window(), &winW, &winH);
    const auto [outW, outH] = m_window.outputSize();
    // On a display with two pixels per point, a 540-point window has 1080 pixels of output, so x =
    // 100 becomes 200. The max() guards the division against a zero window size.
    const Point px{static_cast<float>(x) * static_cast<float>(outW) / static_cast<float>(std::max(1, winW)),
                   static_cast<float>(y) * static_cast<float>(outH) / static_cast<float>(std::max(1, winH))};
    const Point c = m_engine.display().contentArea().screenToContent(px);
    m_engine.input().touch(phase, c.x, c.y, 0, m_engine.getTimer());
}

bool DesktopLoop::handle(const SDL_Event& e)
{
    Input& in = m_engine.input();
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
            m_mouseDown = true;
            SDL_CaptureMouse(SDL_TRUE); // the finger may leave the window while down
            mouseTouch(TouchPhase::Began, e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion counts only while the button is held, since a finger has no hover.
        if (m_mouseDown)
            mouseTouch(TouchPhase::Moved, e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
            m_mouseDown = false;
            SDL_CaptureMouse(SDL_FALSE);
            mouseTouch(TouchPhase::Ended, e.button.x, e.button.y);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        // Auto-repeat is dropped, so holding a key gives one Down and one Up, and holding Space
        // gives one shake.
        if (e.key.repeat)
            break;
        if (e.key.keysym.sym == SDLK_SPACE) {
            if (down)
                in.accelerometer(AccelerometerEvent{.xInstant = 1.0f, .isShake = true});
            break;
        }
        const char* name = keyName(e.key.keysym.sym);
        if (!name)
            break;
        in.key(name, down ? KeyPhase::Down : KeyPhase::Up);
        // The key must be delivered first: backKeyUnhandled() is asked about the Down just sent.
        if (down && e.key.keysym.sym == SDLK_ESCAPE && in.backKeyUnhandled())
            return false; // as a phone leaves the app
        break;
    }
    case SDL_TEXTINPUT:
        in.textInput(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!m_suspended) {
                m_suspended = true;
                in.system(SystemEventType::ApplicationSuspend);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (m_suspended) {
                m_suspended = false;
                in.system(SystemEventType::ApplicationResume);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            syncScreen();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released while another window has the focus, so the touch is
            // cancelled here rather than left waiting for an Ended.
            if (m_mouseDown) {
                m_mouseDown = false;
                SDL_CaptureMouse(SDL_FALSE);
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                mouseTouch(TouchPhase::Cancelled, x, y);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            return false;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return true;
}

void DesktopLoop::run(std::optional<std::int64_t> frames)
{
    using Clock = std::chrono::steady_clock;
    syncScreen();
    SDL_StartTextInput();
    FramePacer pacer(Engine::frameMs);
    std::int64_t framesRun = 0;
    auto last = Clock::now();
    bool running = true;

    while (running) {
        SDL_Event e;
        while (running && SDL_PollEvent(&e))
            running = handle(e);
        // Event handling may itself have led to an exit request, so this is checked before another
        // frame runs.
        if (!running || m_engine.platform().exitRequested())
            break;

        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double, std::milli>(now - last).count();
        // Updated before the suspend check, so time spent suspended never reaches the pacer.
        last = now;
        if (m_suspended) {
            // A phone app in the background gets no frames; wait for the restore.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        for (int n = pacer.advance(elapsed); n > 0 && running; --n) {
            m_engine.step();
            // framesRun advances only when a limit was given. The check follows every step, so a
            // catch-up burst cannot run past the limit.
            running = !(frames && ++framesRun >= *frames) && !m_engine.platform().exitRequested();
        }
        const double wait = pacer.msUntilNextFrame();
        // The null event pointer leaves an arriving event in the queue for the next poll, so input
        // ends the sleep early. Waits under 1 ms would truncate to zero and are skipped.
        if (running && wait >= 1.0)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    }
    SDL_StopTextInput();
    // Reached on every way out of the loop, whether by window, key, frame limit or exit request.
    m_engine.input().system(SystemEventType::ApplicationExit);
}

} // namespace engine
