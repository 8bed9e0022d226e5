/*
 * Checks how transitions move an object's properties over time, and when they start, complete,
 * pause or get dropped. The tests step a frame clock by hand and read the properties between
 * steps, so each expected value follows from the number of frames. Completions write to a log or a
 * counter, which shows their order and that dropped transitions stay silent. Transitions do not
 * own their objects, so each test holds its rectangles itself.
 */
#include "engine/anim/Transitions.hpp"

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr double frame = 1000.0 / 30.0;

struct Clock {
    Transitions transitions;
    int frameNo = 0;
    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            ++frameNo;
            // setClock gives the time from which new transitions count, and update moves the
            // running ones. Setting it first lets a transition made during the update count from
            // this frame.
            transitions.setClock(frameNo * frame);
            transitions.update(frameNo * frame);
        }
    }
};

// The caller's pointer is what keeps the rectangle alive, as it belongs to no group.
std::shared_ptr<Rect> rect()
{
    auto r = std::make_shared<Rect>();
    r->width = r->height = 10;
    return r;
}

} // namespace

TEST(Transitions, ProgressFollowsTheEasingAndEndsExactlyOnTheEndValues)
{
    const Easing curves[] = {easing::linear, easing::inOutQuad, easing::outExpo, easing::inOutBack, easing::inSine};
    for (const Easing curve : curves) {
        Clock clock;
        auto r = rect();
        r->x = 10;
        r->alpha = 1;
        bool done = false;
        // Adding 100.3 to 10 in floats need not give exactly 110.3, so the exact checks pass only
        // if the end value is assigned rather than calculated.
        clock.transitions.to(r, {.time = 300, .easing = curve, .x = 110.3f, .alpha = 0.0f, .onComplete = [&] {
                                     EXPECT_EQ(r->x, 110.3f); // end values are set before onComplete
                                     done = true;
                                 }});
        clock.step(3); // 100 ms of 300
        EXPECT_NEAR(r->x, 10 + 100.3f * curve(1.0f / 3.0f), 1e-3f);
        // Frame 8 is at 266.7 ms, short of the end. Frame 9 reaches 300.
        clock.step(5);
        EXPECT_FALSE(done);
        clock.step();
        EXPECT_TRUE(done);
        EXPECT_EQ(r->x, 110.3f);
        EXPECT_EQ(r->alpha, 0.0f);
        EXPECT_EQ(clock.transitions.activeCount(), 0u);
    }
}

TEST(Transitions, CompletionsOfOneFrameRunInCreationOrderAndMayChainMore)
{
    Clock clock;
    auto a = rect(), b = rect();
    std::vector<std::string> log;
    clock.transitions.to(b, {.time = 100, .y = 5, .onComplete = [&] { log.push_back("b"); }});
    // Delay and time add up to 100 ms, so this ends in the same frame as b's. b was created first
    // and completes first.
    clock.transitions.to(a, {.time = 50, .delay = 50, .x = 5, .onComplete = [&] {
                                 log.push_back("a");
                                 // A chained step starts from here and first moves next frame.
                                 clock.transitions.to(a,
                                                      {.time = 0, .x = 7, .onComplete = [&] { log.push_back("a2"); }});
                             }});
    clock.step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(a->x, 5.0f);
    // The chained step has time 0 but was made during frame 3, so x was still 5 there and becomes
    // 7 only now.
    clock.step();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a2"}));
    EXPECT_EQ(a->x, 7.0f);
}

TEST(Transitions, TimeZeroCompletesOnTheNextFrame)
{
    Clock clock;
    auto r = rect();
    int done = 0;
    clock.transitions.to(r, {.time = 0, .rotation = 90, .onComplete = [&] { ++done; }});
    // Even with time 0 the call itself changes nothing; the next update does.
    EXPECT_EQ(r->rotation, 0.0f);
    clock.step();
    EXPECT_EQ(r->rotation, 90.0f);
    EXPECT_EQ(done, 1);
}

TEST(Transitions, StartValuesAreReadWhenTheDelayEnds)
{
    Clock clock;
    auto r = rect();
    clock.transitions.to(r, {.time = 100, .delay = 100, .x = 100});
    clock.step(2);
    r->x = 50; // moved by something else during the delay
    // Frame 3 is at 100 ms, the end of the delay, so the start value read is 50 and not the 0 from
    // when the transition was made. The 100 ms of movement then fill frames 4 to 6.
    clock.step(1);
    EXPECT_EQ(r->x, 50.0f); // progress 0 now
    clock.step(3);
    EXPECT_EQ(r->x, 100.0f);
}

TEST(Transitions, DeltaTargetsAreOffsetsAndFromAnimatesBackToTheCurrentValues)
{
    Clock clock;
    auto r = rect();
    r->x = 20;
    r->xScale = 2;
    // The targets become 20 + 30 = 50 and 2 - 1 = 1.
    clock.transitions.to(r, {.time = 100, .x = 30, .xScale = -1, .delta = true});
    clock.step(3);
    EXPECT_EQ(r->x, 50.0f);
    EXPECT_EQ(r->xScale, 1.0f);

    r->alpha = 0.8f;
    r->y = 40;
    // The values current at the call, 0.8 and 40, become the targets.
    clock.transitions.from(r, {.time = 100, .y = 400, .alpha = 0.0f});
    EXPECT_EQ(r->alpha, 0.0f); // jumps to the given values at once
    EXPECT_EQ(r->y, 400.0f);
    clock.step(3);
    EXPECT_FLOAT_EQ(r->alpha, 0.8f);
    EXPECT_EQ(r->y, 40.0f);
}

TEST(Transitions, CancelOneOrAllOfAnObject)
{
    Clock clock;
    auto a = rect(), b = rect();
    int done = 0;
    TransitionHandle h = clock.transitions.to(a, {.time = 100, .x = 100, .onComplete = [&] { ++done; }});
    // A separate transition on the same object, so cancelling the one for x must leave y moving.
    clock.transitions.to(a, {.time = 100, .y = 100, .onComplete = [&] { ++done; }});
    clock.transitions.to(b, {.time = 100, .x = 100, .onComplete = [&] { ++done; }});
    clock.step();
    h.cancel();
    EXPECT_FALSE(h.isActive());
    const float ax = a->x;
    clock.step();
    // Cancelling leaves the value where it was, without a jump to the end or a completion.
    EXPECT_EQ(a->x, ax);
    EXPECT_GT(a->y, 0.0f);
    clock.transitions.cancelAll(a.get());
    clock.step(5);
    EXPECT_EQ(done, 1); // only b's
    EXPECT_EQ(b->x, 100.0f);
    // Stopped after two of three frames, so y stays near 66.7.
    EXPECT_LT(a->y, 100.0f);
}

TEST(Transitions, PauseAllHoldsEveryTransitionAndResumeAllGoesOnFromThere)
{
    Clock clock;
    auto r = rect();
    clock.transitions.to(r, {.time = 300, .delay = 100, .x = 300});
    clock.step(6); // 100 ms of delay + 100 ms of movement
    EXPECT_NEAR(r->x, 100.0f, 1e-3f);
    clock.transitions.pauseAll();
    EXPECT_TRUE(clock.transitions.isPausedAll());
    // Pausing holds the transitions that exist at that moment. A later one runs, although
    // isPausedAll was true just before.
    auto other = rect(); // made while held: runs
    clock.transitions.to(other, {.time = 100, .x = 10});
    clock.step(30);
    EXPECT_NEAR(r->x, 100.0f, 1e-3f);
    EXPECT_EQ(other->x, 10.0f);
    clock.transitions.resumeAll();
    // The 30 held frames do not count: 100 ms of movement before the pause and 100 after give 200.
    clock.step(3);
    EXPECT_NEAR(r->x, 200.0f, 1e-3f);
    clock.step(3);
    EXPECT_EQ(r->x, 300.0f);
}

TEST(Transitions, ATransitionOnARemovedOrFreedObjectIsDroppedQuietly)
{
    Clock clock;
    auto parent = Group::create();
    auto r = rect();
    parent->insert(r);
    int done = 0;
    clock.transitions.to(r, {.time = 100, .x = 100, .onComplete = [&] { ++done; }});
    clock.step();
    // The test still holds r, so the drop has to come from the removal and not from the object
    // being freed.
    r->removeSelf();
    const float x = r->x;
    clock.step(5);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(r->x, x);
    EXPECT_EQ(clock.transitions.activeCount(), 0u);

    auto gone = rect();
    clock.transitions.to(gone, {.time = 100, .x = 100, .onComplete = [&] { ++done; }});
    gone.reset(); // the transition does not keep it alive
    clock.step(5);
    EXPECT_EQ(done, 0);

    // An object removed from inside another transition's completion in the same frame.
    auto victim = rect();
    parent->insert(victim);
    auto killer = rect();
    // Both end in frame 3 and killer's completion runs first. The victim was valid when the frame
    // began, so it has to be checked again before its own completion.
    clock.transitions.to(killer, {.time = 100, .x = 1, .onComplete = [&] { victim->removeSelf(); }});
    clock.transitions.to(victim, {.time = 100, .x = 1, .onComplete = [&] { ++done; }});
    clock.step(5);
    EXPECT_EQ(done, 0);
    // On a removed object no transition starts, and the handle returned is inactive.
    EXPECT_EQ(clock.transitions.to(victim, {.x = 3}).isActive(), false);
}
