/*
 * Drives the engine's alerts from outside, by touches, keys and direct presses, and checks who
 * gets the input and what the callbacks receive. Open alerts form a stack: show adds to its end,
 * and press and the back key act on the newest one. Answers are button numbers counted from 1,
 * with 0 for a cancel by key. While at least one alert is up, input is modal and the stage and the
 * game's key listeners get nothing.
 */
#include "tests/engine/ui/UiHarness.hpp"

#include <vector>

namespace engine::test {
namespace {

using AlertsTest = UiTest;

TEST_F(AlertsTest, ModalWhileOpenSoTouchesNeverReachTheStage)
{
    // The target sits exactly where the taps land, so only the open alert can keep them from it.
    auto target = engine.display().newRect(nullptr, 320, 900, 200, 100);
    int stageTouches = 0;
    target->addTouchListener([&](const TouchEvent&) {
        ++stageTouches;
        return true;
    });

    engine.alerts().show("KORVEX", "Hello", {"OK"});
    EXPECT_TRUE(engine.input().modal());
    tap(320, 900); // on the dim cover, right over the stage object
    EXPECT_EQ(stageTouches, 0);
    EXPECT_TRUE(engine.alerts().isOpen());

    ASSERT_TRUE(engine.alerts().press(1));
    EXPECT_FALSE(engine.input().modal());
    tap(320, 900);
    EXPECT_EQ(stageTouches, 2); // began and ended
}

TEST_F(AlertsTest, NewestIsOnTopAndAnswersFirst)
{
    std::vector<std::pair<char, int>> answers;
    const int first = engine.alerts().show("A", "first", {"One", "Two"}, [&](int i) { answers.emplace_back('A', i); });
    const int second = engine.alerts().show("B", "second", {"Yes"}, [&](int i) { answers.emplace_back('B', i); });

    auto open = engine.alerts().open();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].id, first);
    EXPECT_EQ(open[1].id, second);
    EXPECT_EQ(open[1].buttons, std::vector<std::string>{"Yes"});
    // The newer alert is drawn in front of the older one.
    const auto& overlay = engine.display().overlay();
    EXPECT_EQ(overlay.child(overlay.numChildren() - 1)->name, "alert");

    EXPECT_FALSE(engine.alerts().press(2)); // the top alert has one button only
    EXPECT_TRUE(engine.alerts().press(1));
    // With B gone, press now reaches A, which does have a second button.
    EXPECT_TRUE(engine.alerts().press(2));
    EXPECT_FALSE(engine.alerts().press(1)); // nothing left
    // The answers come in the order of closing, not of showing: B with its button 1, then A with
    // its button 2.
    EXPECT_EQ(answers, (std::vector<std::pair<char, int>>{{'B', 1}, {'A', 2}}));
    EXPECT_FALSE(engine.input().modal());
    EXPECT_EQ(engine.display().overlay().numChildren(), 0);
}

TEST_F(AlertsTest, TappingANamedButtonAnswersWithItsIndex)
{
    int answer = -1;
    engine.alerts().show("KORVEX", "Are you sure you want to delete file 2?", {"Cancel", "Delete"},
                         [&](int i) { answer = i; });
    // A button object carries its label as its name, which is how find reaches it. Delete is the
    // second label, so its answer is 2.
    auto button = find(engine.display().overlay(), "Delete");
    ASSERT_TRUE(button);
    tapObject(*button);
    EXPECT_EQ(answer, 2);
    EXPECT_FALSE(engine.alerts().isOpen());
}

TEST_F(AlertsTest, TouchThatSlidesOffAButtonDoesNotPressIt)
{
    int answer = -1;
    engine.alerts().show("KORVEX", "", {"OK"}, [&](int i) { answer = i; });
    auto button = find(engine.display().overlay(), "OK");
    ASSERT_TRUE(button);
    const Point c = centreOf(*button);
    touch(TouchPhase::Began, c.x, c.y);
    // The finger ends 300 units above the button it began on. The answer keeps its starting value
    // of -1, which is neither a button number nor the 0 of a cancel.
    touch(TouchPhase::Moved, c.x, c.y - 300);
    touch(TouchPhase::Ended, c.x, c.y - 300);
    EXPECT_EQ(answer, -1);
    EXPECT_TRUE(engine.alerts().isOpen());
}

TEST_F(AlertsTest, BackKeyCancelsOnlyWhereAllowedAndNeverReachesTheGame)
{
    int gameBackKeys = 0;
    engine.input().addKeyListener([&](const KeyEvent& e) {
        // Adds 1 for the Down phase alone, so an Up phase of the same key would not count twice.
        gameBackKeys += e.keyName == "back" && e.phase == KeyPhase::Down;
        return true;
    });
    std::vector<int> answers;
    // The last argument tells whether the back key may cancel the alert. With false the key is
    // still swallowed, but the alert stays up and its callback does not run.
    engine.alerts().show(
        "KORVEX INFO", "tip", {"OK"}, [&](int i) { answers.push_back(i); }, false);
    engine.input().key("back");
    EXPECT_TRUE(engine.alerts().isOpen());
    EXPECT_TRUE(answers.empty());

    engine.alerts().show(
        "KORVEX", "may cancel", {"OK"}, [&](int i) { answers.push_back(i); }, true);
    engine.input().key("back");
    // A cancel by key runs the callback with 0, which cannot be mixed up with a button.
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_EQ(engine.alerts().open().size(), 1u); // the older, non-cancelable one stays
    EXPECT_EQ(gameBackKeys, 0);

    // The older alert has to be answered first, since it would go on swallowing the back key.
    engine.alerts().press(1);
    engine.input().key("back");
    EXPECT_EQ(gameBackKeys, 1); // no alert up: the game gets it again
}

TEST_F(AlertsTest, CallbackRunsAfterTheAlertIsDownAndMayShowTheNext)
{
    // Starts as true so that the test fails if the callback never runs.
    bool sawOpenDuringCallback = true;
    engine.alerts().show("KORVEX", "first", {"OK"}, [&](int) {
        sawOpenDuringCallback = engine.alerts().isOpen();
        engine.alerts().show("KORVEX", "second", {"OK"});
    });
    engine.alerts().press(1);
    EXPECT_FALSE(sawOpenDuringCallback);
    // The first alert had left the list before its callback added the second, so one remains.
    // Input must be modal again for it, even though the press that closed the first has just
    // returned.
    ASSERT_EQ(engine.alerts().open().size(), 1u);
    EXPECT_EQ(engine.alerts().open()[0].message, "second");
    EXPECT_TRUE(engine.input().modal());
}

TEST_F(AlertsTest, CancelClosesWithoutCallback)
{
    bool called = false;
    const int id = engine.alerts().show("KORVEX", "x", {"OK"}, [&](int) { called = true; });
    // Cancelling by id is silent, unlike the back key, which answers with 0.
    engine.alerts().cancel(id);
    engine.alerts().cancel(id); // twice is harmless
    EXPECT_FALSE(called);
    EXPECT_FALSE(engine.alerts().isOpen());
    EXPECT_FALSE(engine.input().modal());
}

TEST_F(AlertsTest, AlertWithoutButtonsGetsOkAndLongMessagesWrapInsideThePanel)
{
    const std::string longMessage = "Tap your Glimmet right before the enemy attack hits to dodge. One try per attack. "
                                    "Tap your Glimmet right before the enemy attack hits to dodge. One try per attack.";
    engine.alerts().show("KORVEX INFO", longMessage, {});
    EXPECT_EQ(engine.alerts().open()[0].buttons, std::vector<std::string>{"OK"});

    const auto& overlay = engine.display().overlay();
    auto message = std::dynamic_pointer_cast<Text>(find(overlay, "alertMessage"));
    auto panel = find(overlay, "alertPanel");
    ASSERT_TRUE(message);
    ASSERT_TRUE(panel);
    // A single line at the same font size serves as the measure. A message taller than 2.5 of
    // these must have wrapped onto at least three lines.
    auto oneLine = engine.display().newText(nullptr, "Tap", 0, 0, font::system, message->fontSize());
    EXPECT_GT(message->wrapWidth(), 0.0f);
    EXPECT_GT(message->height, 2.5f * oneLine->height); // several lines
    // Both bounds are in content coordinates, so they can be compared whatever groups the two
    // objects sit in.
    const Bounds mb = message->contentBounds();
    const Bounds pb = panel->contentBounds();
    EXPECT_GE(mb.xMin, pb.xMin);
    EXPECT_LE(mb.xMax, pb.xMax);
    EXPECT_GE(mb.yMin, pb.yMin);
    EXPECT_LE(mb.yMax, pb.yMax);
}

} // namespace
} // namespace engine::test
