/*
 * Checks the audio backend that plays nothing but keeps a record of calls and works out when each
 * sound would end. Tests pass absolute times in milliseconds to update, which is where completions
 * are delivered: true for a full play, false for a stopped one. Lengths come from the WAV file or,
 * when there is none, default to one second.
 */
#include "engine/audio/RecordingAudio.hpp"

#include "engine/platform/AssetPaths.hpp"
#include "tests/engine/TestEngine.hpp"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using enginetest::TempDir;

TEST(RecordingAudio, SoundsFinishAfterTheirWavLengthOrASecond)
{
    TempDir dir;
    enginetest::writeWav(dir.path() / "sounds/beep.wav", 250);
    const AssetPaths assets(dir.path());
    RecordingAudio audio(&assets);
    const SoundHandle beep = audio.loadSound("sounds/beep.mp3"); // served by the .wav
    const SoundHandle none = audio.loadStream("sounds/absent.mp3");
    EXPECT_DOUBLE_EQ(audio.lengthOf(beep), 250.0);
    EXPECT_DOUBLE_EQ(audio.lengthOf(none), 1000.0);

    std::vector<std::string> log;
    // No update has run yet, so both plays start at time 0. Free channels are handed out from 1.
    const int c1 =
        audio.play(beep, {.onComplete = [&](bool done) { log.push_back(done ? "beep done" : "beep stopped"); }});
    const int c2 = audio.play(none, {.loops = 1, .onComplete = [&](bool) { log.push_back("stream done"); }});
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c2, 2);
    audio.update(249);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(audio.isChannelPlaying(1));
    audio.update(250);
    EXPECT_EQ(log, (std::vector<std::string>{"beep done"}));
    EXPECT_FALSE(audio.isChannelPlaying(1));
    audio.update(1999);
    EXPECT_EQ(log.size(), 1u);
    audio.update(2000); // one extra loop: twice the length
    EXPECT_EQ(log.back(), "stream done");
}

TEST(RecordingAudio, PauseKeepsTheRemainderAndStopReportsAnIncompletePlay)
{
    RecordingAudio audio;
    const SoundHandle s = audio.loadSound("sounds/x.wav");
    std::vector<bool> results;
    // At the pause 400 of 1000 ms have been played. Resumed at 5000 with 600 left, it ends at 5600
    // and not a millisecond earlier.
    audio.play(s, {.channel = 5, .onComplete = [&](bool done) { results.push_back(done); }});
    audio.update(400);
    audio.pause(5);
    EXPECT_TRUE(audio.isChannelPaused(5));
    EXPECT_FALSE(audio.isChannelPlaying(5));
    audio.update(5000);
    EXPECT_TRUE(results.empty());
    audio.resume(5);
    audio.update(5599);
    EXPECT_TRUE(results.empty());
    audio.update(5600);
    EXPECT_EQ(results, (std::vector<bool>{true}));

    // Loops of -1 repeat without end, so only stop can bring the completion.
    audio.play(s, {.loops = -1, .onComplete = [&](bool done) { results.push_back(done); }});
    audio.update(100000); // for ever means for ever
    EXPECT_EQ(results.size(), 1u);
    audio.stop();
    EXPECT_EQ(results.size(), 1u); // delivered in the next update, never from inside stop()
    audio.update(100001);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST(RecordingAudio, RecordsEveryCallInOrder)
{
    RecordingAudio audio;
    const SoundHandle s = audio.loadSound("sounds/beep.mp3");
    audio.update(10);
    audio.play(s, {.channel = 3, .loops = 2});
    audio.playEventSound("sounds/tap.wav");
    audio.pause(3);
    audio.resume(3);
    audio.stop(3);
    audio.stop(3); // nothing left to stop: not recorded
    // Loading and updating are not recorded. The check also guards the indexing below.
    ASSERT_EQ(audio.records().size(), 5u);
    const std::vector<std::string> actions = {"play", "event", "pause", "resume", "stop"};
    for (std::size_t i = 0; i < actions.size(); ++i)
        EXPECT_EQ(audio.records()[i].action, actions[i]);
    EXPECT_EQ(audio.records()[0].name, "sounds/beep.mp3");
    EXPECT_EQ(audio.records()[0].channel, 3);
    EXPECT_EQ(audio.records()[0].loops, 2);
    // A call is stamped with the time of the last update.
    EXPECT_DOUBLE_EQ(audio.records()[0].atMs, 10.0);
    EXPECT_EQ(audio.play(SoundHandle{}), 0); // an empty handle plays nothing
    // A channel out of range gives 0, like the empty handle, and leaves no record.
    EXPECT_EQ(audio.play(s, {.channel = 99}), 0);
    EXPECT_EQ(audio.records().size(), 5u);
}

TEST(RecordingAudio, ACompletionMayPlayTheNextSound)
{
    RecordingAudio audio;
    const SoundHandle s = audio.loadSound("a.wav");
    int plays = 0;
    // Kept in a named function so that it can pass itself to the next play. Channel 1 has to be
    // free by the time the completion runs, or the replay on it would fail.
    std::function<void(bool)> again = [&](bool) {
        if (++plays < 3)
            audio.play(s, {.channel = 1, .onComplete = again});
    };
    audio.play(s, {.channel = 1, .onComplete = again});
    // The plays end at 1000, 2000 and 3000 ms. The third completion starts nothing, and the last
    // second shows that no fourth play follows.
    for (int t = 0; t <= 4000; t += 100)
        audio.update(t);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(audio.records().size(), 3u);
}
