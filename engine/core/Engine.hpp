#pragma once

#include "engine/anim/Timers.hpp"
#include "engine/anim/Transitions.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/ListenerId.hpp"
#include "engine/core/ListenerList.hpp"
#include "engine/core/Scope.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/ImageInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/AssetPaths.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Console.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Fonts.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Alerts.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct EngineConfig {
    std::filesystem::path documentsDir;   // empty: Platform::defaultDocumentsDir()
    std::filesystem::path assetRoot;      // empty: $KORVEX_ASSETS or <binary dir>/assets
    std::string platformName = "Linux";
    std::string deviceId;                 // empty: made once and kept in the documents folder
    int screenWidth = 1080;               // the (simulated) screen in pixels
    int screenHeight = 1920;
    std::optional<std::int64_t> clockEpoch; // set: wall clock starts here and advances with frames
    bool echoConsole = false;             // game console lines to stdout
    std::string pixelFontPath;            // empty: the installed GNU Unifont
    std::string systemFontPath;           // empty: the installed DejaVu Sans
    std::string systemBoldFontPath;       // empty: the installed DejaVu Sans Bold
};

// The frame loop. Fixed 30 frames a second on a virtual clock; step() runs one frame
// (after any work deferred between frames, e.g. by an input handler):
//   1. clock = frame number × 1000/30 ms (and the injected wall clock with it)
//   2. due timers fire, in due order
//   3. transitions advance (completions run), then sprite animations; a transition made
//      by a timer this frame starts now, one made later in the frame starts next frame
//   4. enterFrame listeners run in the order they were added (a listener may remove
//      itself or add another; one added during the frame first runs on the next)
//   5. audio completions are delivered, then the frame hooks (physics, widgets) run
//   6. work deferred during the frame runs, then the renderer (when attached) draws it
// The desktop build paces step() against the wall clock; tests call it directly.
class Engine final {
public:
    static constexpr int framesPerSecond = 30;
    static constexpr double frameMs = 1000.0 / framesPerSecond;

    // Audio defaults to the recording null backend; the desktop swaps in SDL_mixer.
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void step();
    void run(int frames) { for (int i = 0; i < frames; ++i) step(); }
    // Steps until at least ms of game time have passed.
    void advance(double ms);

    // Game time in ms since the engine started (system.getTimer()).
    [[nodiscard]] double getTimer() const { return m_nowMs; }
    [[nodiscard]] std::int64_t frameCount() const { return m_frame; }

    [[nodiscard]] Display& display() { return *m_display; }
    [[nodiscard]] Input& input() { return *m_input; }
    [[nodiscard]] Timers& timers() { return m_timers; }
    [[nodiscard]] Transitions& transitions() { return m_transitions; }
    [[nodiscard]] Audio& audio() { return *m_audio; }
    [[nodiscard]] Console& console() { return m_console; }
    [[nodiscard]] Platform& platform() { return *m_platform; }
    [[nodiscard]] Clock& clock() { return m_clock; }
    [[nodiscard]] AssetPaths& assets() { return *m_assets; }
    [[nodiscard]] ImageInfo& images() { return *m_images; }
    [[nodiscard]] Fonts& fonts() { return *m_fonts; }
    [[nodiscard]] Alerts& alerts() { return *m_alerts; }
    [[nodiscard]] const EngineConfig& config() const { return m_config; }

    void setAudio(std::unique_ptr<Audio> audio);
    void setRenderer(std::unique_ptr<Renderer> renderer);
    [[nodiscard]] Renderer* renderer() { return m_renderer.get(); }

    // Per-frame listeners, run in registration order; a scope's listeners stop with it.
    ListenerId addEnterFrameListener(std::function<void()> fn, ScopeToken scope = {});
    void removeEnterFrameListener(ListenerId id);
    // Work to run after the current dispatch finishes (safe structural changes).
    void defer(std::function<void()> fn);

    // Hooks for engine subsystems that step each frame (physics, native widgets …),
    // run after the enterFrame listeners.
    ListenerId addFrameHook(std::function<void(double dtMs)> fn);
    void removeFrameHook(ListenerId id);

private:
    EngineConfig m_config;
    Console m_console;
    Clock m_clock;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<AssetPaths> m_assets;
    std::shared_ptr<ImageInfo> m_images;
    std::unique_ptr<Fonts> m_fonts;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Alerts> m_alerts;
    Timers m_timers;
    Transitions m_transitions;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Renderer> m_renderer;
    ListenerList<std::function<void()>> m_enterFrame;
    ListenerList<std::function<void(double)>> m_hooks;
    std::vector<std::function<void()>> m_deferred;
    std::vector<std::function<void()>> m_deferredRunning; // reused, so deferring stays cheap
    void runDeferred();
    double m_nowMs = 0.0;
    std::int64_t m_frame = 0;
    ListenerId m_nextId = 1;
};

} // namespace engine
