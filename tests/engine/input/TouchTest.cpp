/*
 * Feeds hand-made touches to a test engine's Input and compares who answered, and in what order,
 * with a literal log. Each test builds its own TestEngine, places rects on the display and calls
 * touch() with a phase, a position and, where it matters, a finger id and a time. A listener's
 * return value steers the outcome: true takes the touch, false lets it go on to objects behind, to
 * parent groups and at last to the runtime listeners. Touches within one test build on each other,
 * since the answer to a Began decides who hears the phases after it.
 */
#include "tests/engine/TestEngine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using enginetest::TestEngine;

namespace {

// Logs "<name>:<phase>" for every touch an object hears and answers with `take`.
DisplayObject::TouchListener logger(std::vector<std::string>& log, const std::string& name, bool take = true)
{
    // The log is held by reference, so it has to outlive the touches sent to this listener; name
    // and take are copied. With take false the listener records without stopping the touch.
    return [&log, name, take](const TouchEvent& e) {
        log.push_back(name + ":" + toString(e.phase));
        return take;
    };
}

// Both phases land on the same point, 50 apart in time, so the gesture has no travel that could
// disqualify it as a tap.
void tap(Input& in, float x, float y, double t = 0)
{
    in.touch(TouchPhase::Began, x, y, 0, t);
    in.touch(TouchPhase::Ended, x, y, 0, t + 50);
}

} // namespace

TEST(Touch, HitTestingRunsFrontToBackOverlayFirstSkippingWhatCannotBeHit)
{
    TestEngine e;
    Display& d = e->display();
    std::vector<std::string> log;
    auto back = d.newRect(nullptr, 100, 100, 100, 100);
    auto hidden = d.newRect(nullptr, 100, 100, 100, 100);
    auto clear = d.newRect(nullptr, 100, 100, 100, 100);
    auto hollow = d.newRect(nullptr, 100, 100, 100, 100);
    auto front = d.newRect(nullptr, 100, 100, 100, 100);
    auto over = d.newRect(&d.overlay(), 100, 100, 100, 100);
    // Three separate reasons to be passed over: not visible, fully transparent, and nothing
    // painted. The six rects cover the same spot, so a name missing from the log cannot be blamed
    // on position.
    hidden->isVisible = false;
    clear->alpha = 0;
    hollow->fill = Paint::none();
    for (auto& [obj, name] : std::vector<std::pair<std::shared_ptr<Rect>, std::string>>{{back, "back"},
                                                                                        {hidden, "hidden"},
                                                                                        {clear, "clear"},
                                                                                        {hollow, "hollow"},
                                                                                        {front, "front"},
                                                                                        {over, "over"}}) {
        // Answering false keeps the touch moving to the next candidate; a single true would cut
        // the log short and hide the rest of the order.
        obj->addTouchListener(logger(log, name, false));
    }
    e->input().touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"over:began", "front:began", "back:began"}));
    // Ends the untaken touch, so the Began further down starts a new one instead of pressing a
    // finger that is still down.
    e->input().touch(TouchPhase::Cancelled, 100, 100);

    // Made hit-testable, the see-through ones hear touches too; an invisible group hides its children.
    log.clear();
    over->removeSelf();
    clear->isHitTestable = true;
    hollow->isHitTestable = true;
    auto g = d.newGroup();
    auto inHidden = d.newRect(g.get(), 100, 100, 10, 10);
    inHidden->addTouchListener(logger(log, "inHidden", false));
    g->isVisible = false;
    e->input().touch(TouchPhase::Began, 100, 100);
    // inHidden is visible itself and was added last, so its absence comes from its group alone.
    // hidden stays out as well, because it was not made visible again.
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "hollow:began", "clear:began", "back:began"}));
}

TEST(Touch, GroupsHearTouchesOnTheirChildrenInLocalCoordinatesOfRotatedAndScaledGroups)
{
    TestEngine e;
    Display& d = e->display();
    std::vector<std::string> log;
    auto g = d.newGroup();
    g->x = 300;
    g->y = 300;
    g->rotation = 90;
    g->xScale = g->yScale = 2;
    // 40×10 bar starting at the group's origin: on screen it runs 80 down from (300, 300).
    auto bar = d.newRect(g.get(), 20, 0, 40, 10);
    bar->addTouchListener(logger(log, "bar", false));
    g->addTouchListener(logger(log, "group", false));
    // Undoing the group's transform turns the offset (0, 70) back by 90 degrees and halves it,
    // giving (35, 0) in local units. That is inside the bar, which spans x 0 to 40 and y -5 to 5.
    e->input().touch(TouchPhase::Began, 300, 370, 0);
    e->input().touch(TouchPhase::Cancelled, 300, 370, 0);
    // The group is hit through its child and hears each phase right after it.
    EXPECT_EQ(log, (std::vector<std::string>{"bar:began", "group:began", "bar:cancelled", "group:cancelled"}));
    log.clear();
    // Here the offset (70, 0) becomes (0, -35) locally, well beyond the bar's 5 on either side of
    // its axis, so neither the bar nor the group is hit.
    e->input().touch(TouchPhase::Began, 370, 300, 0); // where the bar would be unrotated
    EXPECT_TRUE(log.empty());
}

TEST(Touch, TheTakerGetsTheRestOfTheTouchAndFocusRoutesItElsewhere)
{
    TestEngine e;
    Display& d = e->display();
    std::vector<std::string> log;
    auto a = d.newRect(nullptr, 100, 100, 50, 50);
    auto b = d.newRect(nullptr, 400, 400, 50, 50);
    a->addTouchListener(logger(log, "a"));
    b->addTouchListener(logger(log, "b"));
    Input& in = e->input();
    in.touch(TouchPhase::Began, 100, 100);
    in.touch(TouchPhase::Moved, 400, 400); // over b, but a took the touch
    in.touch(TouchPhase::Ended, 400, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:moved", "a:ended"}));

    // Untaken touches are hit-tested anew at each phase.
    log.clear();
    auto passive = d.newRect(nullptr, 250, 250, 50, 50);
    // The false answer is what leaves this touch without an owner.
    passive->addTouchListener(logger(log, "passive", false));
    in.touch(TouchPhase::Began, 250, 250);
    in.touch(TouchPhase::Ended, 400, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"passive:began", "b:ended"}));

    log.clear();
    // The object still carries its logger from the top of the test, yet the log expected below has
    // no a:began: the true from this later listener settles the press before the older one hears
    // it.
    a->addTouchListener([&](const TouchEvent& ev) {
        if (ev.phase == TouchPhase::Began)
            in.setFocus(b);
        return true;
    });
    in.touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(in.focus(), b);
    // These phases lie over a, which also took the Began, so b can hear them through focus alone.
    in.touch(TouchPhase::Moved, 100, 100);
    in.touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"b:moved", "b:ended"}));
    EXPECT_EQ(in.focus(), nullptr); // focus ends with its touch
}

TEST(Touch, RemovedTakersHearNothingMoreAndUntakenTouchesReachRuntimeListeners)
{
    TestEngine e;
    std::vector<std::string> log;
    auto a = e->display().newRect(nullptr, 100, 100, 50, 50);
    // Removes the object from inside its own callback, while the touch is still being delivered.
    // The test's shared_ptr keeps the rect itself alive.
    a->addTouchListener([&](const TouchEvent& ev) {
        log.push_back(std::string("a:") + toString(ev.phase));
        if (ev.phase == TouchPhase::Began)
            a->removeSelf();
        return true;
    });
    e->input().addTouchListener([&](const TouchEvent& ev) {
        log.push_back(std::string("runtime:") + toString(ev.phase));
        return false;
    });
    Input& in = e->input();
    in.touch(TouchPhase::Began, 100, 100);
    // The press was taken, so its end does not fall through to the runtime listener even though
    // the taker is gone. The next press hits no object and does get there.
    in.touch(TouchPhase::Ended, 100, 100);
    in.touch(TouchPhase::Began, 500, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "runtime:began"}));
}

TEST(Touch, MultitouchIsOffByDefault)
{
    TestEngine e;
    std::vector<std::string> log;
    auto a = e->display().newRect(nullptr, 100, 100, 50, 50);
    a->addTouchListener([&](const TouchEvent& ev) {
        // The id goes in front of the phase so that the log tells the two fingers apart.
        log.push_back(std::to_string(ev.id) + toString(ev.phase));
        return true;
    });
    Input& in = e->input();
    in.touch(TouchPhase::Began, 100, 100, 1);
    in.touch(TouchPhase::Began, 100, 100, 2); // a second finger is ignored
    // The release of an ignored finger is dropped too, and must not end the touch of finger 1.
    in.touch(TouchPhase::Ended, 100, 100, 2);
    in.touch(TouchPhase::Ended, 100, 100, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"1began", "1ended"}));
    log.clear();
    // With the switch on, the same two presses overlap and each release arrives under its own id.
    in.setMultitouch(true);
    in.touch(TouchPhase::Began, 100, 100, 1);
    in.touch(TouchPhase::Began, 100, 100, 2);
    in.touch(TouchPhase::Ended, 100, 100, 1);
    in.touch(TouchPhase::Ended, 100, 100, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"1began", "2began", "1ended", "2ended"}));
}

TEST(Touch, TapsCountQuickRepeatsNearTheSamePlace)
{
    TestEngine e;
    std::vector<int> counts;
    auto a = e->display().newRect(nullptr, 100, 100, 200, 200);
    a->addTapListener([&](const TapEvent& t) {
        counts.push_back(t.numTaps);
        return true;
    });
    Input& in = e->input();
    // A repeat has to be near the previous tap in both time and place: 200 later and 5 units away
    // makes it 2, and the next one makes it 3. The fourth comes 1600 after the third, and the
    // fifth is about 113 units from the fourth, so both start over at 1.
    tap(in, 100, 100, 1000);
    tap(in, 105, 100, 1200); // double tap
    tap(in, 100, 105, 1400); // triple
    tap(in, 100, 100, 3000); // too late: a new first tap
    tap(in, 180, 180, 3100); // too far from the last
    in.touch(TouchPhase::Began, 50, 50, 0, 4000);
    // Both ends are inside the rect, whose sides run from 0 to 200, so it is the travel of about
    // 141 units that rules out a tap.
    in.touch(TouchPhase::Ended, 150, 150, 0, 4100); // a drag is no tap
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1, 1}));
}

TEST(Touch, ModalWidgetsLetOnlyTheOverlayHearTouches)
{
    TestEngine e;
    std::vector<std::string> log;
    auto under = e->display().newRect(nullptr, 100, 100, 50, 50);
    under->addTouchListener(logger(log, "under"));
    // The comma operator runs push_back, which returns nothing, and then yields true as the
    // answer.
    e->input().addTouchListener([&](const TouchEvent&) { return log.push_back("runtime"), true; });
    e->input().setModal(true);
    e->input().touch(TouchPhase::Began, 100, 100);
    e->input().touch(TouchPhase::Ended, 100, 100);
    // Modal mode shuts out the stage object and the runtime listener alike.
    EXPECT_TRUE(log.empty());
    // Same spot as the silent rect, but with the overlay as parent, which is what lets it hear the
    // touch.
    auto button = e->display().newRect(&e->display().overlay(), 100, 100, 20, 20);
    button->addTouchListener(logger(log, "button"));
    e->input().touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began"}));
}
