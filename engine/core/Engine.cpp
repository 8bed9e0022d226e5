/*
 * Builds the engine's subsystems and drives them in fixed-length frames. Each step sets the game
 * time, then runs timers, transitions, sprites and enter-frame listeners, then audio completions
 * and frame hooks, and last the renderer if there is one. Deferred work runs at the start and
 * after each of the two middle groups, so its effects are in place before drawing.
 */
#include "engine/core/Engine.hpp"

#include "engine/audio/RecordingAudio.hpp"

#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// The config wins over the environment variable, which counts as unset when empty. Otherwise an
// executable at /opt/game/app gives /opt/game/assets, and the working directory stands in when the
// link cannot be read.
std::filesystem::path assetRootFor(const EngineConfig& config)
{
    if (!config.assetRoot.empty())
        return config.assetRoot;
    if (const char* env = std::getenv("KORVEX_ASSETS"); env && *env)
        return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path(ec) : exe.parent_path()) / "assets";
}

Fonts::Paths fontPathsFor(const EngineConfig& config)
{
    Fonts::Paths paths = Fonts::defaultPaths();
    if (!config.pixelFontPath.empty())
        paths.pixel = config.pixelFontPath;
    if (!config.systemFontPath.empty())
        paths.system = config.systemFontPath;
    if (!config.systemBoldFontPath.empty())
        paths.systemBold = config.systemBoldFontPath;
    return paths;
}

// Deferred work may defer more; this bounds a runaway chain within one frame.
constexpr int maxDeferredRounds = 64;

} // namespace

Engine::Engine(EngineConfig config) : m_config(std::move(config))
{
    m_console.setEcho(m_config.echoConsole);
    if (m_config.clockEpoch) {
        // The wall clock moves with game time, so a headless run is reproducible.
        const std::int64_t epoch = *m_config.clockEpoch;
        // At 1500 ms of game time this gives epoch + 1. The lambda holds this, so the engine must
        // stay at its address while the clock uses it.
        m_clock.setSource([this, epoch] { return epoch + static_cast<std::int64_t>(std::floor(m_nowMs / 1000.0)); });
    }
    m_platform = std::make_unique<Platform>(m_config.documentsDir, m_config.platformName, m_config.deviceId);
    m_assets = std::make_unique<AssetPaths>(assetRootFor(m_config));
    m_images = std::make_shared<ImageInfo>(*m_assets);
    m_fonts = std::make_unique<Fonts>(fontPathsFor(m_config), m_console);
    // The measuring callback keeps this raw pointer, so the fonts must outlive its last call.
    Fonts* fonts = m_fonts.get();
    m_display = std::make_unique<Display>(
        *m_assets, m_console,
        [fonts](const std::string& face, float size, const std::string& text, float wrapWidth) {
            return fonts->measure(face, size, text, wrapWidth);
        },
        m_images);
    m_display->contentArea().setScreenSize(m_config.screenWidth, m_config.screenHeight);
    m_input = std::make_unique<Input>(*m_display);
    m_input->setTimeSource([this] { return m_nowMs; });
    m_alerts = std::make_unique<Alerts>(*m_display, *m_input);
    m_audio = std::make_unique<RecordingAudio>(m_assets.get());
}

Engine::~Engine()
{
    // Widgets and alerts may still hold listeners; take them down while the rest exists.
    m_renderer.reset();
    m_alerts.reset();
}

void Engine::step()
{
    // Work deferred by input handled between frames goes first.
    runDeferred();
    ++m_frame;
    // From the frame count, so that no rounding builds up over a long run.
    m_nowMs = static_cast<double>(m_frame) * frameMs;
    // Comes before the timers, whose callbacks may start transitions that read this clock.
    m_transitions.setClock(m_nowMs);

    m_timers.update(m_nowMs);
    m_transitions.update(m_nowMs);
    m_display->advanceSprites(frameMs);
    m_enterFrame.dispatch(DispatchOrder::OldestFirst, [](std::function<void()>& fn) {
        fn();
        return false;
    });
    runDeferred();
    m_audio->update(m_nowMs);
    m_hooks.dispatch(DispatchOrder::OldestFirst, [](std::function<void(double)>& fn) {
        fn(frameMs);
        return false;
    });
    // Picks up what audio callbacks and hooks deferred, in time for this frame's drawing.
    runDeferred();
    if (m_renderer)
        m_renderer->render(*m_display);
}

void Engine::advance(double ms)
{
    // Only whole frames are run, so 2.5 frames' worth of time takes 3 steps. The tolerance keeps
    // rounding from adding another.
    const double target = m_nowMs + ms;
    while (m_nowMs + 1e-6 < target)
        step();
}

void Engine::setAudio(std::unique_ptr<Audio> audio)
{
    // A null backend is ignored because step uses m_audio unchecked. Sound ids belong to the
    // backend that issued them, so sounds must be loaded again after a swap.
    if (audio)
        m_audio = std::move(audio);
}

void Engine::setRenderer(std::unique_ptr<Renderer> renderer)
{
    m_renderer = std::move(renderer);
}

ListenerId Engine::addEnterFrameListener(std::function<void()> fn, ScopeToken scope)
{
    return m_enterFrame.addNext(m_nextId, std::move(fn), std::move(scope));
}

void Engine::removeEnterFrameListener(ListenerId id)
{
    m_enterFrame.remove(id);
}

void Engine::defer(std::function<void()> fn)
{
    // Calling an empty std::function throws, so empty ones are not queued.
    if (fn)
        m_deferred.push_back(std::move(fn));
}

ListenerId Engine::addFrameHook(std::function<void(double dtMs)> fn)
{
    return m_hooks.addNext(m_nextId, std::move(fn));
}

void Engine::removeFrameHook(ListenerId id)
{
    m_hooks.remove(id);
}

void Engine::runDeferred()
{
    for (int round = 0; round < maxDeferredRounds && !m_deferred.empty(); ++round) {
        // The swap lets a running function defer more without disturbing the loop. If A defers B,
        // A runs in the first round and B in the second; work left after the last round waits for
        // the next call.
        m_deferredRunning.swap(m_deferred);
        for (auto& fn : m_deferredRunning)
            fn();
        m_deferredRunning.clear();
    }
}

} // namespace engine
