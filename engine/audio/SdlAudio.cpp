/*
 * Plays sounds and streams through SDL_mixer and reports their ends on the engine thread. The
 * channel table mirrors what the mixer was told to play: play fills an entry, and the entry is
 * cleared either by finish, which halts the sound, or by collectFinished, which notices that the
 * mixer has ended it. Both queue the callback, and update runs the queue. Channels count from 1
 * here and from 0 in the mixer, hence the channel - 1 in the mixer calls.
 */
#include "engine/audio/SdlAudio.hpp"

#include "engine/platform/AssetPaths.hpp"
#include "engine/platform/Console.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>

namespace engine {

namespace {

// Our loops are extra repeats; SDL_mixer's music counts plays (0 and 1 both play once).
int musicLoops(int loops)
{
    // One extra repeat becomes 2 plays and two become 3, while any negative count becomes -1,
    // which is endless.
    return loops < 0 ? -1 : (loops == 0 ? 0 : loops + 1);
}

} // namespace

// A failure undoes the steps that had succeeded, after the error text has been read. The caller
// gets an object only when the device is open, so the other methods need no check for it.
std::unique_ptr<SdlAudio> SdlAudio::open(const AssetPaths& assets, Console& console)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        console.print(std::string("Audio: no audio device (") + SDL_GetError() + "), sound is off");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3); // formats it cannot decode fail at load, one by one
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        console.print(std::string("Audio: no audio device (") + Mix_GetError() + "), sound is off");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Gives the mixer as many channels as the table has, so that 1 to 32 map onto 0 to 31.
    Mix_AllocateChannels(channelCount);
    return std::make_unique<SdlAudio>(Key{}, assets, console);
}

SdlAudio::SdlAudio(Key, const AssetPaths& assets, Console& console)
    : m_assets(assets), m_console(console), m_channels(channelCount + 1)
{
}

SdlAudio::~SdlAudio()
{
    // Playback is halted before the chunks and music it reads from are freed, and the device is
    // closed after that. Callbacks still queued are not run.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [id, l] : m_loaded) {
        if (l.chunk)
            Mix_FreeChunk(l.chunk);
        if (l.music)
            Mix_FreeMusic(l.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundHandle SdlAudio::loadSound(const std::string& name)
{
    return load(name, false);
}

SoundHandle SdlAudio::loadStream(const std::string& name)
{
    return load(name, true);
}

// Only successful loads are cached, so a failed name is tried again on the next call, but its
// console line appears once, whether it was asked for as a sound or as a stream.
SoundHandle SdlAudio::load(const std::string& name, bool stream)
{
    if (auto it = m_byName.find({name, stream}); it != m_byName.end()) {
        return SoundHandle{.id = it->second, .name = name, .stream = stream};
    }
    auto reportOnce = [this, &name](const std::string& line) {
        if (std::find(m_reported.begin(), m_reported.end(), name) != m_reported.end())
            return;
        m_reported.push_back(name);
        m_console.print(line);
    };
    const auto path = m_assets.resolve(name);
    if (!path) {
        reportOnce("Sound not found: " + name);
        return {};
    }
    Loaded l{.name = name};
    if (stream) {
        l.music = Mix_LoadMUS(path->string().c_str());
    } else {
        l.chunk = Mix_LoadWAV(path->string().c_str());
    }
    if (!l.music && !l.chunk) {
        reportOnce("Sound unreadable: " + name + " (" + Mix_GetError() + ")");
        return {};
    }
    const int id = m_nextId++;
    m_loaded.emplace(id, std::move(l));
    m_byName.emplace(std::make_pair(name, stream), id);
    return SoundHandle{.id = id, .name = name, .stream = stream};
}

// The channel must already be in range. Music has one state for the whole mixer, so the table
// decides which channel that state belongs to.
bool SdlAudio::mixerPlaying(int channel) const
{
    const Channel& c = m_channels[static_cast<std::size_t>(channel)];
    if (c.soundId == 0)
        return false;
    return c.music ? Mix_PlayingMusic() != 0 : Mix_Playing(channel - 1) != 0; // paused counts as playing
}

void SdlAudio::collectFinished()
{
    for (int ch = 1; ch <= channelCount; ++ch) {
        Channel& c = m_channels[static_cast<std::size_t>(ch)];
        if (c.soundId != 0 && !mixerPlaying(ch)) {
            // An empty callback is queued as well; update skips it.
            m_pending.emplace_back(std::move(c.onComplete), true);
            c = Channel{};
        }
    }
}

void SdlAudio::finish(int channel, bool completed)
{
    Channel& c = m_channels[static_cast<std::size_t>(channel)];
    // An idle channel has nothing to halt or report, which lets stop and play call this without
    // checking first.
    if (c.soundId == 0)
        return;
    if (c.music) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(channel - 1);
    }
    m_pending.emplace_back(std::move(c.onComplete), completed);
    c = Channel{};
}

int SdlAudio::play(const SoundHandle& sound, PlayOptions options)
{
    const auto it = m_loaded.find(sound.id);
    if (!sound || it == m_loaded.end())
        return 0;
    const Loaded& l = it->second;
    // A sound that ended since the last update is settled first, so its channel counts as free and
    // its callback gets true instead of being cut off with false.
    collectFinished();

    int channel = options.channel;
    if (channel != 0 && !valid(channel))
        return 0;
    if (channel == 0) {
        for (int ch = 1; ch <= channelCount && channel == 0; ++ch) {
            if (m_channels[static_cast<std::size_t>(ch)].soundId == 0)
                channel = ch;
        }
        if (channel == 0)
            return 0; // every channel busy
    }
    finish(channel, false);

    if (l.music) {
        // Only one stream plays at a time: a new one ends the old wherever it was.
        for (int ch = 1; ch <= channelCount; ++ch) {
            // With a stream on channel 1 and a new one asked for on channel 5, channel 1 is ended
            // here and its callback gets false.
            if (m_channels[static_cast<std::size_t>(ch)].music)
                finish(ch, false);
        }
        if (Mix_PlayMusic(l.music, musicLoops(options.loops)) != 0)
            return 0;
    } else if (Mix_PlayChannel(channel - 1, l.chunk, options.loops) < 0) {
        return 0;
    }
    // Filled in only once the mixer has accepted the sound. Had it refused, the channel would stay
    // idle and the new callback would not be queued.
    m_channels[static_cast<std::size_t>(channel)] =
        Channel{.soundId = sound.id, .music = l.music != nullptr, .onComplete = std::move(options.onComplete)};
    return channel;
}

template <class Fn> void SdlAudio::forChannels(int channel, Fn fn)
{
    if (channel == 0) {
        for (int ch = 1; ch <= channelCount; ++ch)
            fn(ch);
    } else if (valid(channel)) {
        fn(channel);
    }
}

void SdlAudio::stop(int channel)
{
    forChannels(channel, [this](int ch) { finish(ch, false); });
}

void SdlAudio::pause(int channel)
{
    setPaused(channel, true);
}

void SdlAudio::resume(int channel)
{
    setPaused(channel, false);
}

void SdlAudio::setPaused(int channel, bool paused)
{
    forChannels(channel, [this, paused](int ch) {
        const Channel& c = m_channels[static_cast<std::size_t>(ch)];
        // Without this check, an idle channel in a pause of all channels would still reach the
        // mixer.
        if (c.soundId == 0)
            return;
        if (c.music) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            paused ? Mix_Pause(ch - 1) : Mix_Resume(ch - 1);
        }
    });
}

bool SdlAudio::isChannelPlaying(int channel) const
{
    // The mixer counts a paused sound as playing, so paused ones are taken out here.
    return valid(channel) && mixerPlaying(channel) && !isChannelPaused(channel);
}

bool SdlAudio::isChannelPaused(int channel) const
{
    if (!valid(channel))
        return false;
    const Channel& c = m_channels[static_cast<std::size_t>(channel)];
    if (c.soundId == 0)
        return false;
    return c.music ? Mix_PausedMusic() != 0 : Mix_Paused(channel - 1) != 0;
}

// The load is cached, so only the first use of a name reads the file. The effect is dropped when
// no channel is free.
void SdlAudio::playEventSound(const std::string& name)
{
    if (const SoundHandle h = loadSound(name))
        play(h);
}

void SdlAudio::update(double /*nowMs*/)
{
    collectFinished();
    // Callbacks may play or stop sounds: hand them a fresh queue.
    auto due = std::move(m_pending);
    // A moved-from vector has no guaranteed content, so it is emptied before callbacks add to it;
    // what they add waits for the next update.
    m_pending.clear();
    for (auto& [fn, completed] : due) {
        if (fn)
            fn(completed);
    }
}

} // namespace engine
