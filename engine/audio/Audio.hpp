#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A loaded sound or stream; empty when loading failed (playing it does nothing).
struct SoundHandle {
    int id = 0;
    std::string name; // the asset name it was loaded under
    bool stream = false;
    explicit operator bool() const { return id != 0; }
};

struct PlayOptions {
    int channel = 0; // 0 = any free channel
    int loops = 0;   // extra repeats; -1 = for ever
    std::function<void(bool completed)> onComplete; // completed=false when stopped
};

// Sound playback. Completion callbacks run inside Engine::step, never from another thread.
class Audio {
public:
    virtual ~Audio() = default;
    virtual SoundHandle loadSound(const std::string& name) = 0;
    virtual SoundHandle loadStream(const std::string& name) = 0;
    // Returns the channel used (1-based), or 0 when nothing played.
    virtual int play(const SoundHandle& sound, PlayOptions options = {}) = 0;
    virtual void stop(int channel = 0) = 0; // 0 = every channel
    virtual void pause(int channel = 0) = 0;
    virtual void resume(int channel = 0) = 0;
    [[nodiscard]] virtual bool isChannelPlaying(int channel) const = 0;
    [[nodiscard]] virtual bool isChannelPaused(int channel) const = 0;
    // Short fire-and-forget effect.
    virtual void playEventSound(const std::string& name) = 0;
    // Called by the engine each frame (ms of game time) to deliver completions.
    virtual void update(double nowMs) = 0;
};

// What the recording backend saw, for tests.
struct PlayRecord {
    std::string name;
    int channel = 0;
    int loops = 0;
    double atMs = 0.0;
    std::string action; // "play", "event", "stop", "pause", "resume"
};

} // namespace engine
