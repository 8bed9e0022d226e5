#pragma once

#include "engine/audio/Audio.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine {

class AssetPaths;

// The null backend: plays nothing, records every call, and lets sounds "finish" after
// their length on the engine's clock (read from a WAV file's header where the name
// resolves to one, else a second), so onComplete chains run in tests and headless runs
// exactly as they would with sound. Completions and stops are delivered in update().
class RecordingAudio final : public Audio {
  public:
    static constexpr int channelCount = 32;
    static constexpr double defaultLengthMs = 1000.0;

    // Without asset paths every sound lasts defaultLengthMs.
    explicit RecordingAudio(const AssetPaths* assets = nullptr) : m_assets(assets) {}

    SoundHandle loadSound(const std::string& name) override;
    SoundHandle loadStream(const std::string& name) override;
    int play(const SoundHandle& sound, PlayOptions options = {}) override;
    void stop(int channel = 0) override;
    void pause(int channel = 0) override;
    void resume(int channel = 0) override;
    [[nodiscard]] bool isChannelPlaying(int channel) const override;
    [[nodiscard]] bool isChannelPaused(int channel) const override;
    void playEventSound(const std::string& name) override;
    void update(double nowMs) override;

    [[nodiscard]] const std::vector<PlayRecord>& records() const { return m_records; }
    void clearRecords() { m_records.clear(); }
    // The length a loaded sound is taken to have, in ms (0 for an unknown handle).
    [[nodiscard]] double lengthOf(const SoundHandle& sound) const;

  private:
    struct Loaded {
        std::string name;
        double lengthMs = defaultLengthMs;
    };
    struct Channel {
        int soundId = 0; // 0: idle
        std::string name;
        double endMs = 0.0;       // when the last repeat ends (for ever: never)
        double remainingMs = 0.0; // while paused
        bool forever = false;
        bool paused = false;
        std::function<void(bool)> onComplete;
    };
    SoundHandle load(const std::string& name, bool stream);
    [[nodiscard]] bool valid(int channel) const { return channel >= 1 && channel <= channelCount; }
    void record(const std::string& name, int channel, int loops, const char* action);
    // Frees a channel and queues its completion.
    void finish(int channel, bool completed);
    template <class Fn> void forChannels(int channel, Fn fn);

    const AssetPaths* m_assets;
    std::map<int, Loaded> m_loaded;
    std::map<std::pair<std::string, bool>, int> m_byName;
    std::vector<Channel> m_channels = std::vector<Channel>(channelCount + 1); // [0] unused
    std::vector<std::pair<std::function<void(bool)>, bool>> m_pending;
    std::vector<PlayRecord> m_records;
    double m_now = 0.0;
    int m_nextId = 1;
};

} // namespace engine
