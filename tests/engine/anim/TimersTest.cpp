/*
 * Checks when timers fire, in which order, and how their handles behave. Each test drives a Timers
 * object through a small frame clock that passes the absolute time of each frame to update.
 * Callbacks note the frame number or a label, and the test compares these notes after stepping.
 * Time moves only through step, so the results do not depend on the machine.
 */
#include "engine/anim/Timers.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr double frame = 1000.0 / 30.0;

// Drives Timers the way the engine does: one update per frame on the frame clock.
struct Clock {
    Timers timers;
    int frameNo = 0;
    // The frame number rises before the update, so the first update is at 33.3 ms and callbacks
    // see the frame they run in. Multiplying, rather than adding up, keeps rounding errors from
    // growing.
    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            timers.update(++frameNo * frame);
    }
    [[nodiscard]] double now() const { return frameNo * frame; }
};

} // namespace

TEST(Timers, FireOnTheFirstFrameAtOrAfterTheirDueTime)
{
    struct Case {
        double delay;
        int firesOnFrame;
    };
    // A due time equal to the frame's time counts as reached. A delay of 34 just misses frame 1 at
    // 33.3 ms and waits for frame 2 at 66.7 ms.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{33, 1}, Case{frame, 1}, Case{34, 2}, Case{100, 3}, Case{1000, 30},
                         Case{1001, 31}}) {
        Clock clock;
        int firedOn = -1;
        clock.timers.performWithDelay(c.delay, [&] { firedOn = clock.frameNo; });
        clock.step(40);
        EXPECT_EQ(firedOn, c.firesOnFrame) << "delay " << c.delay;
    }
}

TEST(Timers, RepeatingTimersCountTheirCallsAndStopAfterTheirIterations)
{
    Clock clock;
    std::vector<int> counts;
    std::vector<int> frames;
    TimerHandle h = clock.timers.performWithDelay(
        100,
        [&](const TimerEvent& e) {
            counts.push_back(e.count);
            frames.push_back(clock.frameNo);
        },
        3);
    clock.step(30);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    // Due at 100, 200 and 300 ms, which are frames 3, 6 and 9.
    EXPECT_EQ(frames, (std::vector<int>{3, 6, 9}));
    EXPECT_FALSE(h.isActive());

    int forever = 0;
    // Zero iterations means no end. At 30 frames a call, 300 frames give 10 calls.
    clock.timers.performWithDelay(
        1000, [&] { ++forever; }, 0);
    clock.step(30 * 10);
    EXPECT_EQ(forever, 10);
}

TEST(Timers, FireAtMostOncePerFrameInDueOrder)
{
    Clock clock;
    std::vector<std::string> log;
    int fast = 0;
    // Six due times fall within one frame, yet it fires once and the missed ones are not made up.
    clock.timers.performWithDelay(
        5, [&] { ++fast; }, 0); // shorter than a frame
    clock.timers.performWithDelay(30, [&] { log.push_back("30"); });
    clock.timers.performWithDelay(10, [&] { log.push_back("10"); });
    clock.timers.performWithDelay(20, [&] { log.push_back("20a"); });
    clock.timers.performWithDelay(20, [&] { log.push_back("20b"); });
    clock.step();
    // Sorted by due time, with equal times in creation order.
    EXPECT_EQ(log, (std::vector<std::string>{"10", "20a", "20b", "30"}));
    EXPECT_EQ(fast, 1);
    clock.step(9);
    EXPECT_EQ(fast, 10);
}

TEST(Timers, PauseKeepsTheRemainderAndResumeContinuesFromIt)
{
    Clock clock;
    int fired = -1;
    TimerHandle h = clock.timers.performWithDelay(1000, [&] { fired = clock.frameNo; });
    clock.step(10); // 333 ms gone
    h.pause();
    EXPECT_TRUE(h.isPaused());
    EXPECT_NEAR(h.remaining(), 1000 - 10 * frame, 1e-6);
    clock.step(100);
    EXPECT_EQ(fired, -1);
    EXPECT_NEAR(h.remaining(), 1000 - 10 * frame, 1e-6);
    h.resume();
    // 666.7 ms are left, which is 20 frames. Resumed at frame 110, it is still silent at 129.
    clock.step(19);
    EXPECT_EQ(fired, -1);
    clock.step();
    EXPECT_EQ(fired, 130); // 10 frames before the pause + 20 after it
    EXPECT_FALSE(h.isActive());
    h.pause(); // a finished handle ignores everything
    h.resume();
    h.cancel();
    EXPECT_EQ(h.remaining(), 0.0);
}

TEST(Timers, CancellingFromInsideCallbacksIsSafe)
{
    Clock clock;
    std::vector<std::string> log;
    // Declared before the callbacks, which capture the handles by reference and use them only
    // after they have been assigned.
    TimerHandle second;
    TimerHandle self;
    clock.timers.performWithDelay(10, [&] {
        log.push_back("first");
        second.cancel(); // due in the same frame, later: it must not fire
    });
    second = clock.timers.performWithDelay(20, [&] { log.push_back("second"); });
    self = clock.timers.performWithDelay(
        10,
        [&] {
            log.push_back("self");
            self.cancel();
        },
        0);
    clock.step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self"}));
    EXPECT_EQ(clock.timers.activeCount(), 0u);
}

TEST(Timers, ATimerMadeInACallbackWaitsForTheNextFrame)
{
    Clock clock;
    int innerFrame = -1;
    // The inner timer is already due when it is made in frame 1, but the running update leaves it
    // for frame 2.
    clock.timers.performWithDelay(10, [&] { clock.timers.performWithDelay(0, [&] { innerFrame = clock.frameNo; }); });
    clock.step(3);
    EXPECT_EQ(innerFrame, 2);
}

TEST(Timers, CancelAllAndEmptyHandles)
{
    Clock clock;
    int fired = 0;
    clock.timers.performWithDelay(10, [&] { ++fired; });
    clock.timers.performWithDelay(
        10, [&] { ++fired; }, 0);
    clock.timers.cancelAll();
    clock.step(5);
    EXPECT_EQ(fired, 0);
    // A handle that was never assigned tests false, and calls on it do nothing.
    TimerHandle empty;
    empty.cancel();
    empty.pause();
    EXPECT_FALSE(empty);
}
