#pragma once

#include "engine/audio/Audio.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AssetPaths;
class Console;

// Sound through SDL_mixer. Sounds are decoded into memory (Mix_LoadWAV); streams are
// SDL_mixer music (Mix_LoadMUS), of which one plays at a time, on the channel it was
// given. Completions are found by polling the mixer in update(), on the engine thread,
// so no callback ever runs on SDL's audio thread.
class SdlAudio final : public Audio {
public:
    static constexpr int channelCount = 32;

    // Opens the default audio device; nullptr after one console line when there is none
    // (the engine then keeps its recording backend).
    static std::unique_ptr<SdlAudio> open(const AssetPaths& assets, Console& console);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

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

private:
    struct Key {}; // only open() constructs
public:
    SdlAudio(Key, const AssetPaths& assets, Console& console);

private:
    struct Loaded {
        std::string name;
        Mix_Chunk* chunk = nullptr;
        _Mix_Music* music = nullptr;
    };
    struct Channel {
        int soundId = 0; // 0: idle
        bool music = false;
        std::function<void(bool)> onComplete;
    };
    SoundHandle load(const std::string& name, bool stream);
    [[nodiscard]] bool valid(int channel) const { return channel >= 1 && channel <= channelCount; }
    [[nodiscard]] bool mixerPlaying(int channel) const;
    // Marks channels the mixer has finished as idle and queues their completions.
    void collectFinished();
    void setPaused(int channel, bool paused);
    // Halts a channel and queues its completion as stopped.
    void finish(int channel, bool completed);
    template <class Fn> void forChannels(int channel, Fn fn);

    const AssetPaths& m_assets;
    Console& m_console;
    std::map<int, Loaded> m_loaded;
    std::map<std::pair<std::string, bool>, int> m_byName; // (name, stream) -> id
    std::vector<std::string> m_reported;
    std::vector<Channel> m_channels; // [0] unused: channels count from 1
    std::vector<std::pair<std::function<void(bool)>, bool>> m_pending;
    int m_nextId = 1;
};

} // namespace engine
