/*
 * Exercises the scroll view with synthetic touches and timed scrolls, and compares the content
 * position and the listener's phases with exact numbers. The content position is 0 at the top left
 * and goes negative as the content moves up or left; its lower limit is the view size minus the
 * content size. Touches act at once, while springing back, gliding and timed scrolling advance
 * only as the engine runs frames, 30 to a second. The fixture fixes the view's place and size, so
 * tests pass just the options they care about.
 */
#include "engine/ui/ScrollView.hpp"

#include "tests/engine/ui/UiHarness.hpp"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// A 400 x 400 view centred at (320, 576), its top-left corner at (120, 376).
class ScrollViewTest : public UiTest {
protected:
    // Overwrites position, size and listener, so values a test sets for these are lost. The
    // listener writes to this fixture's phases, which the tests read to see what the view
    // reported.
    std::shared_ptr<ScrollView> make(ScrollViewOptions o)
    {
        o.x = 320;
        o.y = 576;
        o.width = 400;
        o.height = 400;
        o.listener = [this](const ScrollEvent& e) { phases.emplace_back(toString(e.phase)); };
        return ScrollView::create(engine, std::move(o));
    }
    // One drag inside a single frame (so it leaves no glide behind).
    void drag(float dx, float dy, bool release = true)
    {
        touch(TouchPhase::Began, 320, 576);
        touch(TouchPhase::Moved, 320 + dx, 576 + dy);
        if (release) {
            touch(TouchPhase::Ended, 320 + dx, 576 + dy);
        }
    }
    std::vector<std::string> phases;
};

TEST_F(ScrollViewTest, ClipsToItsFrameAndStartsAtRest)
{
    auto sv = make({.scrollHeight = 1200});
    ASSERT_TRUE(sv->view()->clip.has_value());
    // The clip is in the view's own coordinates, whose origin is its centre, so 400 units run from
    // -200 to 200.
    EXPECT_FLOAT_EQ(sv->view()->clip->xMin, -200.0f);
    EXPECT_FLOAT_EQ(sv->view()->clip->yMax, 200.0f);
    EXPECT_FLOAT_EQ(sv->getContentPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, 0.0f);
    // Content coordinates start at the view's top-left corner.
    auto row = engine.display().newRect(nullptr, 0, 0, 10, 10);
    sv->insert(row);
    const Point at = row->localToContent({0, 0});
    EXPECT_NEAR(at.x, 120.0f, 1e-3);
    EXPECT_NEAR(at.y, 376.0f, 1e-3);
}

// One drag with its expected positions. The view is 400 high and the content 1200, so y may rest
// between 400 - 1200 = -800 and 0. With bounce, travel past an end counts half: a drag of -1000
// goes 200 too far, is held at -800 - 100 = -900, then settles at -800.
struct ClampCase {
    const char* label;
    bool bounce;
    float dy;        // finger travel (negative scrolls down the content)
    float whileHeld; // content y during the drag
    float atRest;    // content y once settled
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages
// instead of raw bytes.
void PrintTo(const ClampCase& c, std::ostream* os)
{
    *os << c.label;
}

// ScrollViewTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ScrollClamp : public ScrollViewTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ScrollClamp, DragIsClampedOrBouncesBack)
{
    const ClampCase& c = GetParam();
    auto sv = make({.scrollHeight = 1200, .isBounceEnabled = c.bounce});
    // The finger stays down so that the stretched position can be read before the spring-back
    // begins.
    drag(0, c.dy, false);
    EXPECT_NEAR(sv->getContentPosition().y, c.whileHeld, 1e-3);
    touch(TouchPhase::Ended, 320, 576 + c.dy);
    // 12 frames are 400 ms, enough for the 300 ms to pass.
    engine.run(12); // the spring-back takes 300 ms
    EXPECT_NEAR(sv->getContentPosition().y, c.atRest, 1e-3);
    EXPECT_FALSE(sv->isScrolling());
    // The spring-back itself reports nothing to the listener.
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "ended"}));
}

INSTANTIATE_TEST_SUITE_P(Ends, ScrollClamp,
                         ::testing::Values(ClampCase{"insideRange", true, -300, -300, -300},
                                           ClampCase{"pastTopNoBounce", false, 100, 0, 0},
                                           ClampCase{"pastBottomNoBounce", false, -5000, -800, -800},
                                           ClampCase{"pastTopBounce", true, 100, 50, 0},
                                           ClampCase{"pastBottomBounce", true, -1000, -900, -800}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ScrollViewTest, DisabledAxisAndLockedViewDoNotMoveUnderTheFinger)
{
    auto sv = make({.scrollWidth = 1000, .scrollHeight = 1000, .horizontalScrollDisabled = true});
    drag(-150, -100);
    EXPECT_FLOAT_EQ(sv->getContentPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, -100.0f);

    sv->setHorizontalScrollDisabled(false);
    sv->setIsLocked(true);
    // The first drag left its phases here. Cleared, the list shows that a locked view reports no
    // events either.
    phases.clear();
    drag(-150, -100);
    EXPECT_FLOAT_EQ(sv->getContentPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, -100.0f);
    EXPECT_TRUE(phases.empty());
    // A locked view still scrolls when told to.
    sv->scrollTo(ScrollEdge::Right, 0);
    // The right end is the view width minus the content width, 400 - 1000 = -600.
    EXPECT_FLOAT_EQ(sv->getContentPosition().x, -600.0f);

    sv->setIsLocked(false);
    drag(-50, 0);
    engine.run(12);
    EXPECT_FLOAT_EQ(sv->getContentPosition().x, -600.0f); // already at the right end: it springs back
}

TEST_F(ScrollViewTest, ContentSizeFollowsWhatWasInserted)
{
    auto sv = make({.isBounceEnabled = false});
    // A rect is placed by its centre, so its bottom edge is at 1500 + 100 / 2 = 1550. No
    // scrollHeight was given, so the view takes this as its content height.
    sv->insert(engine.display().newRect(nullptr, 100, 1500, 50, 100)); // bottom edge at 1550
    EXPECT_NEAR(sv->scrollHeight(), 1550.0f, 1e-3);
    drag(0, -5000);
    EXPECT_NEAR(sv->getContentPosition().y, 400.0f - 1550.0f, 1e-3);
}

TEST_F(ScrollViewTest, ChildHandsItsTouchOverAfterFiveUnitsAndIsCancelled)
{
    auto sv = make({.scrollHeight = 1200});
    auto row = engine.display().newRect(nullptr, 200, 100, 400, 150); // stage (320, 476)
    sv->insert(row);
    std::vector<std::string> rowPhases;
    row->addTouchListener([&](const TouchEvent& e) {
        rowPhases.emplace_back(toString(e.phase));
        // The test is strictly greater than 5, and the phase is recorded before takeFocus runs.
        // That is why the row's own list shows the second "moved" ahead of "cancelled".
        if (e.phase == TouchPhase::Moved && (std::abs(e.x - e.xStart) > 5 || std::abs(e.y - e.yStart) > 5)) {
            sv->takeFocus(e);
        }
        return true;
    });

    touch(TouchPhase::Began, 320, 476);
    touch(TouchPhase::Moved, 320, 471); // exactly 5: still the row's
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, 0.0f);
    EXPECT_TRUE(phases.empty());
    touch(TouchPhase::Moved, 320, 466); // 10 from the start: handed over
    // The view scrolls by the whole distance from where the touch began, 476 - 466 = 10, not just
    // from the handover.
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, -10.0f);
    touch(TouchPhase::Moved, 320, 426);
    touch(TouchPhase::Ended, 320, 426);
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, -50.0f);

    EXPECT_EQ(rowPhases, (std::vector<std::string>{"began", "moved", "moved", "cancelled"}));
    // The handover gives the view its "began" and a first "moved"; the move to 426 gives the
    // second.
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "moved", "ended"}));

    // A touch that stays still is the row's alone, to the end.
    rowPhases.clear();
    tapObject(*row);
    EXPECT_EQ(rowPhases, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(ScrollViewTest, ContentScrolledOutOfTheFrameTakesNoTouches)
{
    auto sv = make({.scrollHeight = 1200});
    auto row = engine.display().newRect(nullptr, 200, 50, 400, 100); // stage (320, 426)
    sv->insert(row);
    int rowTouches = 0;
    row->addTouchListener([&](const TouchEvent&) {
        ++rowTouches;
        return true;
    });
    // The row covers content y 0 to 100, so this puts it at stage y 276 to 376, right above the
    // frame's top edge. The tap at 360 falls within the row's own rectangle, and only the clipping
    // keeps it away.
    sv->scrollToPosition({.y = -100.0f, .time = 0}); // the row now lies above the frame
    tap(320, 360);
    EXPECT_EQ(rowTouches, 0);
    sv->scrollToPosition({.y = 0.0f, .time = 0});
    tap(320, 426);
    EXPECT_EQ(rowTouches, 2);
}

TEST_F(ScrollViewTest, ScrollToCompletesOnTheVirtualClock)
{
    auto sv = make({.scrollHeight = 1200});
    int completions = 0;
    sv->scrollToPosition({.y = -300.0f, .time = 1000.0, .onComplete = [&] { ++completions; }});
    engine.run(15); // half the time: out-quad has covered three quarters
    EXPECT_NEAR(sv->getContentPosition().y, -225.0f, 1.0f);
    engine.run(14);
    // 29 frames are about 967 ms, so the scroll is one frame short of its end.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(sv->isScrolling());
    engine.run(1); // 30 frames = 1000 ms
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, -300.0f);
    engine.run(5);
    EXPECT_EQ(completions, 1);

    // Edges, at once.
    sv->scrollTo(ScrollEdge::Bottom, 0, [&] { ++completions; });
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, -800.0f);
    // With a time of 0 the callback runs before scrollTo returns, without a frame in between.
    EXPECT_EQ(completions, 2);
    sv->scrollTo(ScrollEdge::Top, 0);
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, 0.0f);
}

TEST_F(ScrollViewTest, TouchStopsAScrollToWithoutItsCompletion)
{
    auto sv = make({.scrollHeight = 1200});
    bool completed = false;
    sv->scrollToPosition({.y = -500.0f, .time = 500.0, .onComplete = [&] { completed = true; }});
    // 100 ms of the 500 have passed, so the content is caught on its way.
    engine.run(3);
    const float stoppedAt = sv->getContentPosition().y;
    touch(TouchPhase::Began, 320, 576);
    touch(TouchPhase::Ended, 320, 576);
    // 1000 ms is well beyond the rest of the scroll, so a scroll still alive would have moved the
    // content and run its callback.
    engine.run(30);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, stoppedAt);
}

TEST_F(ScrollViewTest, FlickGlidesOnAndComesToRestInRange)
{
    auto sv = make({.scrollHeight = 1200});
    touch(TouchPhase::Began, 320, 576);
    for (int i = 1; i <= 4; ++i) {
        touch(TouchPhase::Moved, 320, 576 - 40.0f * i);
        // A frame after each move gives the finger a speed, 40 units per frame, for the glide to
        // start from. In drag no frame passes, so there is none.
        engine.step();
    }
    touch(TouchPhase::Ended, 320, 576 - 160);
    EXPECT_FLOAT_EQ(sv->getContentPosition().y, -160.0f);
    engine.run(3);
    EXPECT_LT(sv->getContentPosition().y, -200.0f); // still going
    engine.run(300);
    EXPECT_FALSE(sv->isScrolling());
    EXPECT_GE(sv->getContentPosition().y, -800.0f);
    EXPECT_LE(sv->getContentPosition().y, 0.0f);
    EXPECT_EQ(phases.back(), "ended");
}

TEST_F(ScrollViewTest, RemovedViewIgnoresTouchesAndStopsMoving)
{
    auto sv = make({.scrollHeight = 1200});
    bool completed = false;
    sv->scrollToPosition({.y = -300.0f, .time = 200.0, .onComplete = [&] { completed = true; }});
    sv->removeSelf();
    EXPECT_TRUE(sv->isRemoved());
    // About 667 ms, more than the 200 ms the scroll would have taken. The shared pointer keeps the
    // object usable after its removal.
    engine.run(20);
    EXPECT_FALSE(completed);
    drag(0, -100);
    EXPECT_TRUE(phases.empty());
}

} // namespace
} // namespace engine::test
