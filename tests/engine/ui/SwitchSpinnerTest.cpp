/*
 * Tests the on/off switch and the spinner through touches and engine frames. A press of the switch
 * calls onPress while isOn still gives the old state, and the new state takes hold only
 * afterwards. The spinner turns in steps of 30 degrees as frames pass, provided it is started and
 * visible.
 */
#include "engine/ui/Spinner.hpp"
#include "engine/ui/Switch.hpp"
#include "tests/engine/ui/UiHarness.hpp"

#include <vector>

namespace engine::test {
namespace {

using SwitchTest = UiTest;
using SpinnerTest = UiTest;

struct PressSeen {
    bool isOnInside; // isOn() read inside the callback
    bool wasOn;
    bool willBeOn;
};

TEST_F(SwitchTest, PressCallbackSeesTheStateFromBeforeThePress)
{
    std::vector<PressSeen> seen;
    // Declared ahead of create because the callback captures it by reference. It is assigned by
    // the time a tap can run the callback.
    std::shared_ptr<Switch> sw;
    sw = Switch::create(engine, {.x = 500, .y = 700, .initialSwitchState = true, .onPress = [&](const SwitchEvent& e) {
                                     seen.push_back({sw->isOn(), e.wasOn, e.isOn});
                                 }});
    // Drawn at twice its size, as the settings row does: the whole doubled track is the target.
    sw->view()->xScale = sw->view()->yScale = 2.0f;
    EXPECT_TRUE(sw->isOn());

    // The plain track ends half a trackWidth from its centre and the doubled one a full
    // trackWidth, so 0.9 lies between the two.
    tap(500 + Switch::trackWidth * 0.9f, 700); // inside the doubled track, outside the plain one
    EXPECT_FALSE(sw->isOn());
    tap(500, 700);
    EXPECT_TRUE(sw->isOn());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].isOnInside);
    EXPECT_TRUE(seen[0].wasOn);
    EXPECT_FALSE(seen[0].willBeOn);
    EXPECT_FALSE(seen[1].isOnInside);
    EXPECT_FALSE(seen[1].wasOn);
    EXPECT_TRUE(seen[1].willBeOn);
}

TEST_F(SwitchTest, SetStateRaisesNoPressAndWinsInsideTheCallback)
{
    int presses = 0;
    std::shared_ptr<Switch> sw;
    sw = Switch::create(engine, {.onPress = [&](const SwitchEvent&) {
                            ++presses;
                            // The switch is still off at this point, so this sets the value it
                            // already has. It must nevertheless override the change to on that the
                            // press would make next.
                            sw->setState(false); // refuses to turn on
                        }});
    sw->setState(true);
    sw->setState(false);
    EXPECT_EQ(presses, 0);
    sw->press();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(sw->isOn());
}

TEST_F(SwitchTest, TouchEndingOffTheSwitchDoesNotPress)
{
    auto sw = Switch::create(engine, {.x = 320, .y = 500});
    touch(TouchPhase::Began, 320, 500);
    // 150 units below the switch, so the touch ends outside it.
    touch(TouchPhase::Moved, 320, 650);
    touch(TouchPhase::Ended, 320, 650);
    EXPECT_FALSE(sw->isOn());
}

TEST_F(SpinnerTest, TurnsOnlyWhileStartedAndShown)
{
    auto spinner = Spinner::create(engine, {.x = 320, .y = 576});
    engine.run(6);
    EXPECT_FLOAT_EQ(spinner->angle(), 0.0f); // starts stopped

    spinner->start();
    engine.run(Spinner::framesPerStep * 2);
    EXPECT_FLOAT_EQ(spinner->angle(), 60.0f);

    spinner->view()->isVisible = false;
    engine.run(9);
    EXPECT_FLOAT_EQ(spinner->angle(), 60.0f);
    spinner->view()->isVisible = true;

    // The hidden frames added nothing: 60 + 10 * 30 = 360, which wraps to 0.
    engine.run(Spinner::framesPerStep * 10); // ten more steps wrap round past a full turn
    EXPECT_FLOAT_EQ(spinner->angle(), 0.0f);

    spinner->stop();
    engine.run(9);
    EXPECT_FLOAT_EQ(spinner->angle(), 0.0f);
    EXPECT_FALSE(spinner->isSpinning());
}

} // namespace
} // namespace engine::test
