#include "engine/ui/Switch.hpp"
#include "tests/engine/ui/UiHarness.hpp"

namespace engine::test {
namespace {

using WidgetLifetimeTest = UiTest;

TEST_F(WidgetLifetimeTest, ViewOnScreenKeepsTheWidgetAndItsRemovalLetsItGo)
{
    int presses = 0;
    std::weak_ptr<Switch> weak;
    {
        auto sw = Switch::create(engine, {.x = 320, .y = 500, .onPress = [&](const SwitchEvent&) { ++presses; }});
        weak = sw;
    } // the game keeps no handle
    ASSERT_FALSE(weak.expired());
    tap(320, 500);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(weak.lock()->isOn());

    weak.lock()->removeSelf();
    engine.run(2);
    EXPECT_TRUE(weak.expired()); // nothing cycles: the widget went with its view
    tap(320, 500);
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetLifetimeTest, HandleOutlivingItsViewIsInert)
{
    auto sw = Switch::create(engine, {.x = 320, .y = 500});
    auto parent = engine.display().newGroup();
    parent->insert(sw->view());
    parent->removeSelf(); // removing an ancestor removes the widget too
    parent.reset();
    EXPECT_TRUE(sw->isRemoved());
    EXPECT_EQ(sw->view(), nullptr);
    sw->press(); // harmless
    sw->removeSelf();
    EXPECT_FALSE(sw->isOn());
}

} // namespace
} // namespace engine::test
