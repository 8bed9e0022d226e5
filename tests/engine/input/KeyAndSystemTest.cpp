/*
 * Sends key, accelerometer, system and text events through the engine's input and logs what each
 * listener receives. Key listeners are called in the order they were added, and one that returns
 * true stops the key there. The back key also leaves a flag telling whether its latest press was
 * handled by anyone.
 */
#include "tests/engine/TestEngine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using enginetest::TestEngine;

TEST(Keys, TheBackKeyIsUnhandledUnlessAListenerSwallowsIt)
{
    TestEngine e;
    Input& in = e->input();
    std::vector<std::string> log;
    in.key("back");
    EXPECT_TRUE(in.backKeyUnhandled());
    const ListenerId swallow = in.addKeyListener([&](const KeyEvent& k) {
        log.push_back("first:" + k.keyName);
        return k.keyName == "back";
    });
    in.addKeyListener([&](const KeyEvent& k) {
        log.push_back("second:" + k.keyName);
        return false;
    });
    in.key("back");
    EXPECT_FALSE(in.backKeyUnhandled());
    in.key("a");
    // The first listener swallows only "back", so "a" goes on to the second one.
    EXPECT_EQ(log, (std::vector<std::string>{"first:back", "first:a", "second:a"}));
    in.removeListener(swallow);
    in.key("back");
    EXPECT_TRUE(in.backKeyUnhandled());
}

TEST(Keys, AnOpenAlertTakesTheBackKeyBeforeTheGame)
{
    TestEngine e;
    int gameSaw = 0;
    e->input().addKeyListener([&](const KeyEvent&) { return ++gameSaw, false; });
    e->alerts().show("KORVEX", "?", {"OK"});
    e->input().key("back");
    // The listener was added before the alert opened, yet the alert still gets the key first and
    // counts as handling it.
    EXPECT_EQ(gameSaw, 0);
    EXPECT_FALSE(e->input().backKeyUnhandled());
}

TEST(Keys, AccelerometerSystemAndTextEventsReachEveryListener)
{
    TestEngine e;
    Input& in = e->input();
    std::vector<std::string> log;
    in.addAccelerometerListener(
        [&](const AccelerometerEvent& a) { log.push_back("jolt " + std::to_string(a.xInstant)); });
    in.addSystemListener([&](const SystemEvent& s) { log.push_back(toString(s.type)); });
    const ListenerId text = in.addTextListener([&](const std::string& t) { log.push_back("text " + t); });
    in.accelerometer({.xInstant = 1.0f, .isShake = true});
    in.system(SystemEventType::ApplicationSuspend);
    in.system(SystemEventType::ApplicationResume);
    in.textInput("hi");
    in.removeListener(text);
    in.textInput("gone");
    // Events are delivered during the call, so the log follows the call order. std::to_string
    // prints six decimals, and "gone" is absent because its listener was removed.
    EXPECT_EQ(log, (std::vector<std::string>{"jolt 1.000000", "applicationSuspend", "applicationResume", "text hi"}));
}
