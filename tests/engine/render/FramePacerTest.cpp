#include "engine/platform/FramePacer.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double frameMs = 1000.0 / 30.0;

TEST(FramePacer, KeepsThirtyFramesASecondWhateverTheLoopRate)
{
    for (const double tick : {1.0, 1000.0 / 144.0, 1000.0 / 60.0, 20.0, frameMs, 50.0}) {
        SCOPED_TRACE(tick);
        FramePacer pacer(frameMs);
        int frames = pacer.advance(0.0); // the first frame is due at once
        EXPECT_EQ(frames, 1);
        for (double t = 0; t < 10000.0 - 1e-6; t += tick)
            frames += pacer.advance(tick);
        EXPECT_NEAR(frames, 1 + 300, 2);
        EXPECT_GE(pacer.msUntilNextFrame(), 0.0);
        EXPECT_LE(pacer.msUntilNextFrame(), frameMs);
    }
}

TEST(FramePacer, DropsTheTimeAStallLeftBehind)
{
    FramePacer pacer(frameMs);
    pacer.advance(0.0);
    EXPECT_EQ(pacer.advance(5000.0), FramePacer::maxCatchUpFrames); // five seconds frozen
    EXPECT_LE(pacer.advance(0.0), 1);                               // not 147 more
    EXPECT_EQ(pacer.advance(frameMs), 1);                           // and back in step
    EXPECT_EQ(pacer.advance(-5.0), 0);                              // a clock that went back
}

} // namespace
} // namespace engine
