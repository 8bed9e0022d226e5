#pragma once

#include "engine/core/ListenerId.hpp"
#include "engine/core/ListenerList.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/input/Events.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Display;

// Turns raw input (content coordinates) into events: touches are hit-tested front to
// back through visible, hit-testable objects (the overlay first); the first listener that
// returns true takes the touch, and the rest of that touch goes to it alone. setFocus
// routes a touch to one object. Taps follow a touch that ended near where it began.
class Input final {
public:
    explicit Input(Display& display) : m_display(display) {}

    // Raw input, delivered at once. A touch time of 0 means "now" (the time source).
    // With multitouch off, only one touch is followed at a time; other fingers are ignored.
    void touch(TouchPhase phase, float x, float y, int id = 0, double timeMs = 0.0);
    void key(const std::string& keyName, KeyPhase phase = KeyPhase::Down);
    void accelerometer(const AccelerometerEvent& e);
    void system(SystemEventType type);
    void textInput(const std::string& utf8);

    void setFocus(const DisplayPtr& obj, int touchId = 0); // nullptr releases
    [[nodiscard]] DisplayPtr focus(int touchId = 0) const;
    void setMultitouch(bool on) { m_multitouch = on; }
    [[nodiscard]] bool multitouch() const { return m_multitouch; }
    // While a modal widget is up (an alert), touches reach only the overlay.
    void setModal(bool modal) { m_modal = modal; }
    [[nodiscard]] bool modal() const { return m_modal; }

    // Runtime listeners, called oldest first. Key listeners return true to swallow the key
    // (the back key then does not exit; later key listeners do not see it). Runtime touch
    // listeners get touches no object took.
    ListenerId addKeyListener(std::function<bool(const KeyEvent&)> fn);
    ListenerId addAccelerometerListener(std::function<void(const AccelerometerEvent&)> fn);
    ListenerId addSystemListener(std::function<void(const SystemEvent&)> fn);
    ListenerId addTouchListener(std::function<bool(const TouchEvent&)> fn);
    ListenerId addTextListener(std::function<void(const std::string&)> fn);
    void removeListener(ListenerId id);

    // True when the last back key was not swallowed (the desktop then exits).
    [[nodiscard]] bool backKeyUnhandled() const { return m_backUnhandled; }

    // Where touches without a time of their own read the clock (the engine's game time).
    void setTimeSource(std::function<double()> now) { m_now = std::move(now); }

    // A touch that ends within this distance of where it began (content units) is a tap;
    // taps within the interval and distance of the last one count up (double tap …).
    static constexpr float tapSlop = 20.0f;
    static constexpr double multiTapMs = 350.0;
    static constexpr float multiTapSlop = 40.0f;

private:
    // Hit-tests the point and offers the touch front to back; the taker, or nullptr.
    DisplayPtr offer(const TouchEvent& e);
    bool offerRuntime(const TouchEvent& e);
    void tap(float x, float y, double timeMs);

    Display& m_display;
    struct TouchTrack {
        std::weak_ptr<DisplayObject> owner;
        float xStart = 0, yStart = 0;
        double startMs = 0;
        bool began = false;   // seen from its start (only such touches can be taps)
        bool claimed = false; // an object took it: the rest goes to that object only
    };
    std::map<int, TouchTrack> m_tracks;
    std::map<int, std::weak_ptr<DisplayObject>> m_focus;
    ListenerList<std::function<bool(const KeyEvent&)>> m_key;
    ListenerList<std::function<void(const AccelerometerEvent&)>> m_accel;
    ListenerList<std::function<void(const SystemEvent&)>> m_system;
    ListenerList<std::function<bool(const TouchEvent&)>> m_touch;
    ListenerList<std::function<void(const std::string&)>> m_text;
    std::function<double()> m_now;
    ListenerId m_nextId = 1;
    double m_lastTapMs = -1e9;
    float m_lastTapX = 0, m_lastTapY = 0;
    int m_tapCount = 0;
    bool m_multitouch = false;
    bool m_modal = false;
    bool m_backUnhandled = false;
};

} // namespace engine
