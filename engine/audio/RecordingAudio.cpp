/*
 * Simulates sound playback on the engine's clock and keeps a log of playback actions. Loading
 * turns a name into a cached id with a length; play claims a channel and works out from that
 * length when it ends; update moves the clock on, ends the channels that are due and then runs the
 * queued callbacks. Stops and takeovers use the same queue, so callbacks run only from update.
 */
#include "engine/audio/RecordingAudio.hpp"

#include "engine/platform/AssetPaths.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Going through unsigned char keeps bytes of 0x80 and up from being sign-extended; the bytes 44 AC
// 00 00 give 0xAC44, which is 44100.
std::uint32_t le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(u[0]) | static_cast<std::uint32_t>(u[1]) << 8 |
           static_cast<std::uint32_t>(u[2]) << 16 | static_cast<std::uint32_t>(u[3]) << 24;
}

// A WAV file's play length from its "fmt " byte rate and "data" size; 0 when it is not
// a readable WAV file.
double wavLengthMs(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return 0.0;
    }
    std::uint32_t byteRate = 0;
    char header[8];
    // Chunks are walked, not assumed: files may carry LIST or fact chunks before "data".
    for (int guard = 0; guard < 64 && in.read(header, sizeof header); ++guard) {
        const std::uint32_t size = le32(header + 4);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < sizeof fmt || !in.read(fmt, sizeof fmt))
                return 0.0;
            byteRate = le32(fmt + 8);
            // Chunks are padded to an even length that the size field leaves out: a size of 18
            // leaves 2 bytes to skip, 17 leaves 1 plus the pad byte.
            in.seekg(static_cast<std::streamoff>(size - sizeof fmt + (size & 1)), std::ios::cur);
        } else if (std::memcmp(header, "data", 4) == 0) {
            // 88200 data bytes at 176400 bytes per second give 500 ms. With no format chunk before
            // this one the rate is still 0, and so is the result.
            return byteRate > 0 ? 1000.0 * static_cast<double>(size) / static_cast<double>(byteRate) : 0.0;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return 0.0;
}

} // namespace

SoundHandle RecordingAudio::loadSound(const std::string& name)
{
    return load(name, false);
}

SoundHandle RecordingAudio::loadStream(const std::string& name)
{
    return load(name, true);
}

// The stream flag is part of the cache key, so one name can have two ids. A name that does not
// resolve still gets a playable handle, with the default length.
SoundHandle RecordingAudio::load(const std::string& name, bool stream)
{
    if (const auto it = m_byName.find({name, stream}); it != m_byName.end()) {
        return SoundHandle{.id = it->second, .name = name, .stream = stream};
    }
    Loaded loaded{.name = name};
    if (m_assets) {
        if (const auto file = m_assets->resolve(name)) {
            const double ms = wavLengthMs(*file);
            if (ms > 0.0)
                loaded.lengthMs = ms;
        }
    }
    const int id = m_nextId++;
    m_loaded.emplace(id, std::move(loaded));
    m_byName.emplace(std::make_pair(name, stream), id);
    return SoundHandle{.id = id, .name = name, .stream = stream};
}

double RecordingAudio::lengthOf(const SoundHandle& sound) const
{
    const auto it = m_loaded.find(sound.id);
    return it == m_loaded.end() ? 0.0 : it->second.lengthMs;
}

// When it returns 0, nothing is recorded and the callback is dropped without being called.
int RecordingAudio::play(const SoundHandle& sound, PlayOptions options)
{
    const auto it = m_loaded.find(sound.id);
    if (it == m_loaded.end())
        return 0;
    int channel = options.channel;
    if (channel != 0 && !valid(channel))
        return 0;
    if (channel == 0) {
        for (int c = 1; c <= channelCount && channel == 0; ++c) {
            if (m_channels[static_cast<std::size_t>(c)].soundId == 0)
                channel = c;
        }
        if (channel == 0)
            return 0; // every channel busy
    } else if (m_channels[static_cast<std::size_t>(channel)].soundId != 0) {
        finish(channel, false); // the new sound takes the channel over
    }
    Channel& ch = m_channels[static_cast<std::size_t>(channel)];
    ch.soundId = sound.id;
    ch.name = it->second.name;
    ch.forever = options.loops < 0;
    // With the clock at 1000, a 500 ms sound with two extra repeats ends at 1000 + 500 * 3 = 2500.
    // Endless sounds get a value too, but update checks the forever flag first.
    ch.endMs = m_now + it->second.lengthMs * (1 + std::max(0, options.loops));
    ch.paused = false;
    ch.onComplete = std::move(options.onComplete);
    record(ch.name, channel, options.loops, "play");
    return channel;
}

// Idle channels and out-of-range numbers are skipped. The function passed in may free its channel,
// because finish resets the entry in place and m_channels keeps its size.
template <class Fn> void RecordingAudio::forChannels(int channel, Fn fn)
{
    if (channel == 0) {
        for (int c = 1; c <= channelCount; ++c) {
            if (m_channels[static_cast<std::size_t>(c)].soundId != 0)
                fn(c, m_channels[static_cast<std::size_t>(c)]);
        }
    } else if (valid(channel) && m_channels[static_cast<std::size_t>(channel)].soundId != 0) {
        fn(channel, m_channels[static_cast<std::size_t>(channel)]);
    }
}

void RecordingAudio::stop(int channel)
{
    forChannels(channel, [this](int c, Channel& ch) {
        // Has to come before finish, which clears the name.
        record(ch.name, c, 0, "stop");
        finish(c, false);
    });
}

void RecordingAudio::pause(int channel)
{
    forChannels(channel, [this](int c, Channel& ch) {
        if (ch.paused)
            return;
        ch.paused = true;
        // A sound due at 2500 and paused at 1800 keeps 700 ms; resumed at 3000, it ends at 3700.
        // The early return stops a second pause from recomputing this against a later clock.
        ch.remainingMs = std::max(0.0, ch.endMs - m_now);
        record(ch.name, c, 0, "pause");
    });
}

void RecordingAudio::resume(int channel)
{
    forChannels(channel, [this](int c, Channel& ch) {
        if (!ch.paused)
            return;
        ch.paused = false;
        ch.endMs = m_now + ch.remainingMs;
        record(ch.name, c, 0, "resume");
    });
}

bool RecordingAudio::isChannelPlaying(int channel) const
{
    if (!valid(channel))
        return false;
    const Channel& ch = m_channels[static_cast<std::size_t>(channel)];
    return ch.soundId != 0 && !ch.paused;
}

bool RecordingAudio::isChannelPaused(int channel) const
{
    if (!valid(channel))
        return false;
    const Channel& ch = m_channels[static_cast<std::size_t>(channel)];
    return ch.soundId != 0 && ch.paused;
}

void RecordingAudio::playEventSound(const std::string& name)
{
    record(name, 0, 0, "event");
}

void RecordingAudio::update(double nowMs)
{
    m_now = nowMs;
    for (int c = 1; c <= channelCount; ++c) {
        const Channel& ch = m_channels[static_cast<std::size_t>(c)];
        // The tolerance keeps a rounding error in the frame time from delaying the end by a frame.
        if (ch.soundId != 0 && !ch.paused && !ch.forever && ch.endMs <= nowMs + 1e-6)
            finish(c, true);
    }
    if (m_pending.empty())
        return;
    // Callbacks may play the next sound; they see every channel already settled.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& [fn, completed] : pending)
        fn(completed);
}

void RecordingAudio::record(const std::string& name, int channel, int loops, const char* action)
{
    m_records.push_back(PlayRecord{.name = name, .channel = channel, .loops = loops, .atMs = m_now, .action = action});
}

// The callback is moved out before the reset wipes the channel, and is only queued, so user code
// cannot change channels while a caller is still looping over them.
void RecordingAudio::finish(int channel, bool completed)
{
    Channel& ch = m_channels[static_cast<std::size_t>(channel)];
    if (ch.onComplete)
        m_pending.emplace_back(std::move(ch.onComplete), completed);
    ch = Channel{};
}

} // namespace engine
