/*
 * Checks the geometry, tree and event rules that display objects share, using rectangles, groups
 * and other shapes placed under a fresh stage group. Objects are owned by shared pointers, and a
 * parent holds its children too. Expected bounds are in content coordinates, so they include every
 * transform from the object up through its groups. The later tests cover child order, removal and
 * listener dispatch, then each shape's own hit area.
 */
#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::shared_ptr<Rect> rect(float w, float h, Group* parent = nullptr)
{
    auto r = std::make_shared<Rect>();
    r->width = w;
    r->height = h;
    if (parent)
        parent->insert(r);
    return r;
}

// The tolerance absorbs float rounding from rotation. A failure is reported at these lines, not at
// the caller, so look at the test name to find which call failed.
void expectBounds(const Bounds& b, float x0, float y0, float x1, float y1)
{
    EXPECT_NEAR(b.xMin, x0, 1e-3f);
    EXPECT_NEAR(b.yMin, y0, 1e-3f);
    EXPECT_NEAR(b.xMax, x1, 1e-3f);
    EXPECT_NEAR(b.yMax, y1, 1e-3f);
}

} // namespace

TEST(DisplayObject, PositionIsTheAnchorPointInTheParent)
{
    auto stage = Group::create();
    auto r = rect(100, 50, stage.get());
    r->x = 200;
    r->y = 300;
    // The default anchor is the centre, so a 100×50 box at (200, 300) spans 200 ± 50 by 300 ± 25.
    // With anchor (0, 1) the same point becomes the bottom-left corner.
    expectBounds(r->contentBounds(), 150, 275, 250, 325);
    r->anchorX = 0;
    r->anchorY = 1;
    expectBounds(r->contentBounds(), 200, 250, 300, 300);
}

TEST(DisplayObject, RotationIsClockwiseInDegreesAndNegativeScaleMirrors)
{
    auto stage = Group::create();
    auto r = rect(100, 20, stage.get());
    r->anchorX = 0; // pivot on the left edge's middle
    r->x = 300;
    r->y = 300;
    r->rotation = 90; // clockwise on a y-down screen: the bar now hangs downwards
    expectBounds(r->contentBounds(), 290, 300, 310, 400);
    // Local coordinates start at the anchor, so (100, 0) is the middle of the bar's far end. A
    // quarter turn takes it to (0, 100), which lands at (300, 400).
    const Point tip = r->localToContent({100, 0});
    EXPECT_NEAR(tip.x, 300, 1e-3f);
    EXPECT_NEAR(tip.y, 400, 1e-3f);

    r->rotation = 0;
    r->xScale = -1; // mirrored about the anchor: the bar points left
    expectBounds(r->contentBounds(), 200, 290, 300, 310);
    // Sizes stay positive under a mirroring scale.
    EXPECT_FLOAT_EQ(r->contentWidth(), 100);
    EXPECT_TRUE(r->hitTest({250, 300}));
    EXPECT_FALSE(r->hitTest({350, 300}));
}

TEST(DisplayObject, GroupsPlaceChildrenAboutTheirOriginAndReportTheUnionOfTheirBounds)
{
    auto stage = Group::create();
    auto g = Group::create(stage.get());
    auto a = rect(20, 20, g.get());
    auto b = rect(20, 20, g.get());
    a->x = 0;
    b->x = 100;
    b->y = 50;
    // The children cover -10..10 and 90..110 across, -10..10 and 40..60 down; the group reports
    // the box around both.
    expectBounds(g->contentBounds(), -10, -10, 110, 60);
    g->x = 320;
    g->y = 100;
    g->scale(2, 2); // about the group's origin, not its centre
    // Each edge is doubled and then moved: -10 × 2 + 320 = 300 and 110 × 2 + 320 = 540.
    expectBounds(g->contentBounds(), 300, 80, 540, 220);
    EXPECT_FLOAT_EQ(a->contentWidth(), 40);
    EXPECT_FLOAT_EQ(g->contentWidth(), 240); // a group measures what it holds
    EXPECT_FLOAT_EQ(g->contentHeight(), 140);
    g->xScale = -2; // a mirrored group mirrors its children about its origin
    expectBounds(g->contentBounds(), 100, 80, 340, 220);
    g->xScale = 1;
    g->yScale = 1;
    g->rotation = 180;
    // The half turn takes b's centre from (100, 50) to (-100, -50), which the group's position
    // moves to (220, 50).
    expectBounds(b->contentBounds(), 210, 40, 230, 60);

    auto empty = Group::create(stage.get());
    empty->translate(5, 6);
    // With no children there is nothing to unite, so the bounds shrink to a point at the group's
    // position.
    expectBounds(empty->contentBounds(), 5, 6, 5, 6);
}

TEST(DisplayObject, InsertMovesBetweenGroupsAndOrdersChildren)
{
    auto stage = Group::create();
    auto g1 = Group::create(stage.get());
    auto g2 = Group::create(stage.get());
    auto a = rect(1, 1, g1.get());
    auto b = rect(1, 1, g1.get());
    auto c = rect(1, 1, g1.get());
    EXPECT_EQ(g1->indexOf(a.get()), 0);
    a->toFront();
    // The last child is the front one, so toFront moves a from index 0 to 2 and toBack returns it.
    EXPECT_EQ(g1->indexOf(a.get()), 2);
    a->toBack();
    EXPECT_EQ(g1->indexOf(a.get()), 0);
    // Inserting into another group also takes the object out of its old one, leaving a and c in
    // g1.
    g2->insert(b);
    EXPECT_EQ(b->parent(), g2.get());
    EXPECT_EQ(g1->numChildren(), 2);
    g2->insert(0, c);
    EXPECT_EQ(g2->child(0), c);
    EXPECT_EQ(g2->child(1), b);
    g2->insert(99, a); // clamped to the end
    EXPECT_EQ(g2->child(2), a);
    // The stage is an ancestor of g1, so accepting it would make a cycle. This call and the null
    // insert below must both leave g1 empty.
    g1->insert(stage); // a group never goes inside itself
    EXPECT_EQ(stage->parent(), nullptr);
    g1->insert(nullptr);
    EXPECT_EQ(g1->numChildren(), 0);
}

TEST(DisplayObject, RemovingMarksTheSubtreeAndIsSafeTwiceOrAfterTheParentIsGone)
{
    auto stage = Group::create();
    auto g = Group::create(stage.get());
    auto inner = Group::create(g.get());
    auto leaf = rect(1, 1, inner.get());
    g->removeSelf();
    EXPECT_TRUE(g->isRemoved());
    EXPECT_TRUE(inner->isRemoved());
    EXPECT_TRUE(leaf->isRemoved());
    EXPECT_EQ(stage->numChildren(), 0);
    g->removeSelf();
    inner.reset();
    g.reset(); // the groups are freed; the leaf is still held and safe to use
    // The leaf outlives its groups through this test's own pointer, so its parent must read as
    // null by now.
    EXPECT_EQ(leaf->parent(), nullptr);
    leaf->removeSelf();
    (void)leaf->contentBounds();

    auto r = rect(1, 1, stage.get());
    auto other = rect(1, 1, stage.get());
    stage->removeAll();
    EXPECT_TRUE(r->isRemoved());
    EXPECT_TRUE(other->isRemoved());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST(DisplayObject, ListenersOfARemovedObjectNeverFire)
{
    auto stage = Group::create();
    auto r = rect(10, 10, stage.get());
    int calls = 0;
    r->addTouchListener([&](const TouchEvent&) { return ++calls, true; });
    r->addTouchListener([&](const TouchEvent&) {
        ++calls;
        r->removeSelf(); // the older listener must not run after this
        return false;
    });
    // The older listener returns true, so a true result here would also reveal that it had run.
    EXPECT_FALSE(r->dispatchTouch({}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(r->dispatchTouch({}));
    EXPECT_EQ(calls, 1);
}

TEST(DisplayObject, ListenersRunNewestFirstAndMayRemoveThemselves)
{
    auto r = rect(10, 10);
    std::string log;
    ListenerId first = r->addTapListener([&](const TapEvent&) { return log += "1", false; });
    // Declared before the listener is added because the lambda captures it by reference and reads
    // the real id only when a tap arrives.
    ListenerId second = 0;
    second = r->addTapListener([&](const TapEvent&) {
        log += "2";
        r->removeListener(second);
        return false;
    });
    r->dispatchTap({});
    r->dispatchTap({});
    // The first tap logs "2" then "1": a listener removing itself must not make dispatch skip the
    // older one. The second tap logs only "1".
    EXPECT_EQ(log, "211");
    r->removeListener(first);
    EXPECT_FALSE(r->hasTapListeners());
}

TEST(DisplayObject, ShapesHitTheirOwnArea)
{
    auto stage = Group::create();
    auto c = std::make_shared<Circle>();
    c->setRadius(10);
    stage->insert(c);
    // (7, 7) is about 9.9 from the centre, just within the radius of 10; (9, 9) is about 12.7
    // away.
    EXPECT_TRUE(c->hitTest({7, 7}));
    EXPECT_FALSE(c->hitTest({9, 9})); // inside the box, outside the circle

    auto tri = std::make_shared<Polygon>();
    tri->setVertices({{0, 0}, {100, 0}, {0, 100}});
    stage->insert(tri);
    tri->x = 50;
    tri->y = 50; // the bounding box centre sits at (50, 50)
    EXPECT_FLOAT_EQ(tri->width, 100);
    // At this position content points equal the vertex coordinates. The slanted side is x + y =
    // 100, so (10, 10) is inside, while (90, 90) is outside despite lying in the bounding box.
    EXPECT_TRUE(tri->hitTest({10, 10}));
    EXPECT_FALSE(tri->hitTest({90, 90}));

    auto line = std::make_shared<Line>();
    line->append({100, 0});
    line->strokeWidth = 4;
    line->x = 10;
    line->y = 10;
    stage->insert(line);
    // A line's position is its first point, not its centre, so it runs from (10, 10) to (110, 10).
    // Width 4 reaches 2 to either side: one unit off hits, ten units off misses.
    EXPECT_TRUE(line->hitTest({60, 11}));
    EXPECT_FALSE(line->hitTest({60, 20}));
    line->setEndPoint({0, 100});
    EXPECT_TRUE(line->hitTest({11, 60}));
    // The end point was replaced, not added, and the bounds ignore the stroke width.
    expectBounds(line->contentBounds(), 10, 10, 10, 110);
}
