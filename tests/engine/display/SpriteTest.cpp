/*
 * Drives sprites by hand, without an engine: each advance call stands for the time of one engine
 * frame, and the results are read from the frame numbers and the events sent to a listener. play()
 * sends the began event at once, and later advances send next, loop or ended events. frame()
 * counts positions within the sequence, while sheetFrame() is the number of the picture in the
 * sheet. The tests cover looping, timing, pausing, restarting and size.
 */
#include "engine/display/Sprite.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Milliseconds per engine frame at 30 frames a second, about 33.3.
constexpr double frame = 1000.0 / 30.0;

SheetPtr sheetOf(int frames)
{
    return ImageSheet::equalFrames("sheet.png", 10, 10, frames, 10.0f * frames, 10);
}

// The sprite's events and frames as a compact log: "b1 n2 n3 l1 … e3".
struct Recorder {
    std::string log;
    // The listener keeps a raw sprite pointer, since a shared one stored inside the sprite would
    // keep it alive forever. It also keeps this recorder's address, so the recorder must outlive
    // the sprite's events.
    void attach(const std::shared_ptr<Sprite>& s)
    {
        s->addSpriteListener([this, raw = s.get()](const SpriteEvent& e) {
            const char* tag[] = {"b", "n", "l", "e"};
            if (!log.empty())
                log += ' ';
            // The letter is picked by the phase's numeric value, so the array must follow the
            // enum's order.
            log += tag[static_cast<int>(e.phase)] + std::to_string(raw->frame());
        });
    }
};

void run(Sprite& s, int frames)
{
    for (int i = 0; i < frames; ++i)
        s.advance(frame);
}

} // namespace

TEST(Sprite, LoopCountsAndEventsForForwardAndBouncingSequences)
{
    struct Case {
        const char* name;
        SequenceData seq;
        int frames;
        const char* expected;
    };
    // With time 0 every advance moves one frame. A forward run ends on its last frame (e3), while
    // a bounce walks back and ends on the first (e1). The single-frame case uses sheet frame 4 but
    // logs 1, its position in the sequence.
    const Case cases[] = {
        {"once", {.name = "a", .start = 1, .count = 3, .time = 0, .loopCount = 1}, 10, "b1 n2 n3 e3"},
        {"twice", {.name = "a", .start = 1, .count = 3, .time = 0, .loopCount = 2}, 10, "b1 n2 n3 l1 n2 n3 e3"},
        {"forever", {.name = "a", .start = 1, .count = 2, .time = 0, .loopCount = 0}, 5, "b1 n2 l1 n2 l1 n2"},
        {"bounce once",
         {.name = "a", .start = 1, .count = 3, .time = 0, .loopCount = 1, .loopDirection = LoopDirection::Bounce},
         10,
         "b1 n2 n3 n2 e1"},
        {"bounce twice",
         {.name = "a", .start = 1, .count = 3, .time = 0, .loopCount = 2, .loopDirection = LoopDirection::Bounce},
         10,
         "b1 n2 n3 n2 l1 n2 n3 n2 e1"},
        {"single frame", {.name = "a", .start = 4, .count = 1, .time = 0, .loopCount = 2}, 5, "b1 l1 e1"},
    };
    for (const Case& c : cases) {
        auto s = std::make_shared<Sprite>(sheetOf(4), std::vector<SequenceData>{c.seq});
        Recorder r;
        r.attach(s);
        s->play();
        run(*s, c.frames);
        EXPECT_EQ(r.log, c.expected) << c.name;
        // The longest finite case needs eight advances, so ten are enough to finish it; only
        // loopCount 0 is still playing.
        EXPECT_EQ(s->isPlaying(), c.seq.loopCount == 0) << c.name;
    }
}

TEST(Sprite, TimeIsSpreadOverTheSequencesFrames)
{
    // 4 frames in 400 ms: a new frame every 100 ms, i.e. every third engine frame.
    auto s = std::make_shared<Sprite>(
        sheetOf(4), std::vector<SequenceData>{{.name = "walk", .start = 1, .count = 4, .time = 400, .loopCount = 1}});
    s->play();
    std::vector<int> frames;
    for (int i = 0; i < 13; ++i) {
        s->advance(frame);
        frames.push_back(s->frame());
    }
    // Three advances make 100 ms, so the third already shows frame 2. The twelfth reaches 400 ms
    // and ends the run; the thirteenth shows that the last frame stays.
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4}));
    EXPECT_FALSE(s->isPlaying()); // ended 400 ms after it started

    // Faster than the frame rate: several frames per engine frame, events for each.
    auto fast = std::make_shared<Sprite>(
        sheetOf(4), std::vector<SequenceData>{{.name = "f", .start = 1, .count = 4, .time = 40, .loopCount = 0}});
    Recorder r;
    r.attach(fast);
    fast->play();
    fast->advance(frame); // 33 ms: three frame changes
    // Each frame lasts 40 / 4 = 10 ms, so one advance passes the changes at 10, 20 and 30 ms.
    EXPECT_EQ(r.log, "b1 n2 n3 n4");
}

TEST(Sprite, SequencesByFrameListPauseSetFrameAndRestartAfterTheEnd)
{
    auto s = std::make_shared<Sprite>(
        sheetOf(8), std::vector<SequenceData>{{.name = "idle", .start = 1, .count = 2},
                                              {.name = "hit", .frames = {7, 5, 8}, .time = 0, .loopCount = 1}});
    EXPECT_EQ(s->sequence(), "idle");
    s->setSequence("nope"); // unknown names change nothing
    EXPECT_EQ(s->sequence(), "idle");
    s->setSequence("hit");
    EXPECT_FALSE(s->isPlaying());
    // Choosing a sequence goes to its first entry, sheet frame 7, without starting it.
    EXPECT_EQ(s->sheetFrame(), 7);
    s->setFrame(3);
    EXPECT_EQ(s->sheetFrame(), 8);
    EXPECT_FALSE(s->isPlaying());
    // Back to the start, so that the play() below begins at frame 1.
    s->setFrame(1);
    Recorder r;
    r.attach(s);
    s->play();
    s->advance(frame);
    s->pause();
    run(*s, 5);
    // Time passed while paused must not count: the sprite is still on the second entry, sheet
    // frame 5.
    EXPECT_EQ(s->sheetFrame(), 5);
    s->play(); // resumes without a second began
    run(*s, 5);
    s->play(); // after the end: from the start again
    EXPECT_EQ(r.log, "b1 n2 n3 e3 b1");
    EXPECT_EQ(s->frame(), 1);
}

TEST(Sprite, SizeIsTheCurrentFramesUntrimmedSize)
{
    std::vector<SheetFrame> frames = {
        {.x = 0, .y = 0, .width = 20, .height = 30},
        {.x = 20,
         .y = 0,
         .width = 10,
         .height = 12,
         .trimmed = true,
         .sourceX = 5,
         .sourceY = 8,
         .sourceWidth = 40,
         .sourceHeight = 50},
    };
    auto s = std::make_shared<Sprite>(ImageSheet::fromFrames("t.png", frames, 64, 64),
                                      std::vector<SequenceData>{{.name = "a", .start = 1, .count = 2}});
    EXPECT_FLOAT_EQ(s->width, 20);
    EXPECT_FLOAT_EQ(s->height, 30);
    s->setFrame(2);
    EXPECT_FLOAT_EQ(s->width, 40);
    EXPECT_FLOAT_EQ(s->height, 50);
    // Centred on its position like any sprite: the untrimmed box, not the visible texels.
    s->x = 100;
    s->y = 100;
    const Bounds b = s->contentBounds();
    EXPECT_FLOAT_EQ(b.xMin, 80);
    // The 40×50 box around (100, 100) spans 80..120 by 75..125. The visible texels alone would
    // start at x = 85 and end at y = 95.
    EXPECT_FLOAT_EQ(b.yMax, 125);
}
