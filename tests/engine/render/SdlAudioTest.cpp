#include "engine/audio/SdlAudio.hpp"

#include "engine/platform/AssetPaths.hpp"
#include "engine/platform/Console.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"

#include <SDL2/SDL.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace engine {
namespace {

// SDL's dummy driver opens without any sound hardware; it plays in real time, so these
// tests only look at what is decided at once (no waiting for a sound to end).
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        enginetest::writeWav(dir.path() / "assets" / "sounds" / "beep.wav", 10000); // outlasts every test
        audio = SdlAudio::open(assets, console);
        if (!audio)
            GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    }
    testing::TempDir dir;
    AssetPaths assets{dir.path() / "assets"};
    Console console;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, MissingSoundsAreReportedOnceAndPlayNothing)
{
    const SoundHandle a = audio->loadSound("sounds/none.wav");
    const SoundHandle b = audio->loadSound("sounds/none.wav");
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(audio->play(a), 0);
    audio->playEventSound("sounds/none.wav");
    EXPECT_EQ(std::count_if(console.lines().begin(), console.lines().end(),
                            [](const std::string& l) { return l.find("sounds/none.wav") != std::string::npos; }),
              1);
}

TEST_F(SdlAudioTest, PlaysOnFreeOrGivenChannelsAndStopsWithoutCompletion)
{
    // A named .mp3 is served by the generated .wav of the same stem.
    const SoundHandle beep = audio->loadSound("sounds/beep.mp3");
    ASSERT_TRUE(beep);
    EXPECT_EQ(audio->loadSound("sounds/beep.mp3").id, beep.id); // loaded once

    std::vector<bool> done;
    const int first = audio->play(beep, {.onComplete = [&](bool c) { done.push_back(c); }});
    const int second = audio->play(beep);
    const int given = audio->play(beep, {.channel = 7, .loops = -1});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(given, 7);
    EXPECT_TRUE(audio->isChannelPlaying(1));
    EXPECT_TRUE(audio->isChannelPlaying(7));
    EXPECT_FALSE(audio->isChannelPlaying(3));
    EXPECT_FALSE(audio->isChannelPlaying(99));

    audio->pause(7);
    EXPECT_TRUE(audio->isChannelPaused(7));
    EXPECT_FALSE(audio->isChannelPlaying(7));
    audio->resume(7);
    EXPECT_TRUE(audio->isChannelPlaying(7));

    audio->stop(1);
    EXPECT_TRUE(done.empty()); // completions wait for the engine's frame
    audio->update(0);
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_FALSE(audio->isChannelPlaying(1));

    // A sound started on a busy channel ends what was there.
    std::vector<bool> replaced;
    audio->play(beep, {.channel = 2, .onComplete = [&](bool c) { replaced.push_back(c); }});
    audio->play(beep, {.channel = 2});
    audio->stop();
    audio->update(0);
    EXPECT_EQ(replaced, std::vector<bool>{false});
    for (int ch = 1; ch <= SdlAudio::channelCount; ++ch)
        EXPECT_FALSE(audio->isChannelPlaying(ch)) << ch;
}

TEST_F(SdlAudioTest, StreamsPlayOneAtATimeOnTheirChannel)
{
    const SoundHandle music = audio->loadStream("sounds/beep.wav");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music.stream);
    std::vector<bool> first;
    EXPECT_EQ(audio->play(music, {.channel = 3, .loops = -1, .onComplete = [&](bool c) { first.push_back(c); }}), 3);
    EXPECT_TRUE(audio->isChannelPlaying(3));
    // A sound on any free channel keeps clear of the stream's.
    const int effect = audio->play(audio->loadSound("sounds/beep.wav"));
    EXPECT_NE(effect, 3);
    EXPECT_TRUE(audio->isChannelPlaying(3));

    EXPECT_EQ(audio->play(music, {.channel = 5}), 5); // the new stream ends the old
    audio->update(0);
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_FALSE(audio->isChannelPlaying(3));
    EXPECT_TRUE(audio->isChannelPlaying(5));
    audio->pause(5);
    EXPECT_TRUE(audio->isChannelPaused(5));
    audio->stop();
    EXPECT_FALSE(audio->isChannelPlaying(5));
}

TEST_F(SdlAudioTest, CompletionCallbacksMayPlayAgain)
{
    const SoundHandle beep = audio->loadSound("sounds/beep.wav");
    int restarts = 0;
    std::function<void(bool)> again = [&](bool) {
        if (++restarts < 3)
            audio->play(beep, {.channel = 4, .onComplete = again});
    };
    audio->play(beep, {.channel = 4, .onComplete = again});
    for (int i = 0; i < 3; ++i) {
        audio->stop(4);
        audio->update(0);
    }
    EXPECT_EQ(restarts, 3);
}

} // namespace
} // namespace engine
