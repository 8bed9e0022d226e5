/*
 * Routes each touch by a fixed precedence: the focused object, then the object that claimed it,
 * then whatever lies under the point, and last the runtime listeners. A track per touch id carries
 * the start point and the claim from one phase to the next, and is dropped when the touch ends,
 * which may then produce a tap. Taps are hit-tested afresh, so the object that took the touch need
 * not receive the tap.
 */
#include "engine/input/Input.hpp"

#include "engine/display/Display.hpp"

#include <cmath>

namespace engine {

namespace {

bool inGroup(const DisplayObject& obj, const Group* group)
{
    // Starts at the object itself, so the group counts as being inside itself.
    for (const DisplayObject* o = &obj; o; o = o->parent()) {
        if (o == group)
            return true;
    }
    return false;
}

} // namespace

void Input::touch(TouchPhase phase, float x, float y, int id, double timeMs)
{
    if (timeMs <= 0.0 && m_now)
        timeMs = m_now();
    // The first finger's track blocks other ids until it ends and its track is erased.
    if (!m_multitouch && !m_tracks.empty() && !m_tracks.contains(id))
        return;

    if (phase == TouchPhase::Began || !m_tracks.contains(id)) {
        // A touch seen only from its middle (it began under an alert, say) is followed too.
        m_tracks[id] = TouchTrack{.xStart = x, .yStart = y, .startMs = timeMs, .began = phase == TouchPhase::Began};
    }
    // A copy, because the entry is erased before the tap test needs the start point, and listeners
    // may call back into touch.
    const TouchTrack track = m_tracks[id];
    const TouchEvent e{
        .phase = phase, .x = x, .y = y, .xStart = track.xStart, .yStart = track.yStart, .id = id, .time = timeMs};
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;

    // Under a modal widget only the overlay may still hear the touch.
    const auto reachable = [this](const DisplayPtr& obj) {
        return obj && !obj->isRemoved() && (!m_modal || inGroup(*obj, m_display.overlayPtr().get()));
    };
    DisplayPtr focused;
    if (const auto f = m_focus.find(id); f != m_focus.end()) {
        focused = f->second.lock();
        if (!focused || focused->isRemoved()) {
            m_focus.erase(f);
            focused = nullptr;
        }
    }
    // A focused object under a modal widget gets nothing, and the touch is not passed on to others
    // either.
    if (focused) {
        if (reachable(focused)) {
            TouchEvent fe = e;
            fe.target = focused;
            focused->dispatchTouch(fe);
        }
    } else if (track.claimed) {
        // If the owner is gone, the rest of the touch is dropped rather than offered again. An
        // unclaimed touch, by contrast, is offered at every phase, so an object can still take it
        // on a move.
        const DisplayPtr owner = track.owner.lock();
        if (reachable(owner)) {
            TouchEvent oe = e;
            oe.target = owner;
            owner->dispatchTouch(oe);
        }
    } else if (const DisplayPtr taker = offer(e)) {
        // Looked up again, since a listener may have ended this touch during the dispatch.
        if (const auto t = m_tracks.find(id); t != m_tracks.end()) {
            t->second.owner = taker;
            t->second.claimed = true;
        }
    } else if (!m_modal) {
        offerRuntime(e);
    }

    if (ends) {
        // Cleared before the tap goes out, so tap listeners find the touch finished and its focus
        // released.
        m_tracks.erase(id);
        m_focus.erase(id);
        // Only the end point counts, not the path: from (100, 100) to (112, 116) is exactly 20,
        // still a tap.
        const bool still = std::hypot(x - track.xStart, y - track.yStart) <= tapSlop;
        if (phase == TouchPhase::Ended && track.began && still)
            tap(x, y, timeMs);
    }
}

DisplayPtr Input::offer(const TouchEvent& e)
{
    std::vector<DisplayPtr> stack = m_display.overlay().hitStack({e.x, e.y});
    if (!m_modal) {
        std::vector<DisplayPtr> under = m_display.stage().hitStack({e.x, e.y});
        stack.insert(stack.end(), under.begin(), under.end());
    }
    for (const DisplayPtr& obj : stack) {
        // An earlier listener in this loop may have removed an object further down the stack.
        if (obj->isRemoved() || !obj->hasTouchListeners())
            continue;
        TouchEvent oe = e;
        oe.target = obj;
        if (obj->dispatchTouch(oe))
            return obj;
    }
    return nullptr;
}

bool Input::offerRuntime(const TouchEvent& e)
{
    return m_touch.dispatch(DispatchOrder::OldestFirst, [&](auto& fn) { return fn(e); });
}

void Input::tap(float x, float y, double timeMs)
{
    // Each tap is compared with the previous one, not the first: taps at 1000, 1300 and 1600 ms on
    // one spot count 1, 2, 3.
    const bool follows =
        timeMs - m_lastTapMs <= multiTapMs && std::hypot(x - m_lastTapX, y - m_lastTapY) <= multiTapSlop;
    m_tapCount = follows ? m_tapCount + 1 : 1;
    m_lastTapMs = timeMs;
    m_lastTapX = x;
    m_lastTapY = y;

    std::vector<DisplayPtr> stack = m_display.overlay().hitStack({x, y});
    if (!m_modal) {
        std::vector<DisplayPtr> under = m_display.stage().hitStack({x, y});
        stack.insert(stack.end(), under.begin(), under.end());
    }
    for (const DisplayPtr& obj : stack) {
        if (obj->isRemoved() || !obj->hasTapListeners())
            continue;
        if (obj->dispatchTap(TapEvent{.numTaps = m_tapCount, .x = x, .y = y, .target = obj}))
            return;
    }
}

void Input::key(const std::string& keyName, KeyPhase phase)
{
    const KeyEvent e{.keyName = keyName, .phase = phase};
    const bool swallowed = m_key.dispatch(DispatchOrder::OldestFirst, [&](auto& fn) { return fn(e); });
    // Other keys and the release of back leave the last answer in place.
    if (keyName == "back" && phase == KeyPhase::Down)
        m_backUnhandled = !swallowed;
}

void Input::accelerometer(const AccelerometerEvent& e)
{
    m_accel.dispatch(DispatchOrder::OldestFirst, [&](auto& fn) {
        fn(e);
        // Returning false keeps a listener from swallowing the event, so the later ones hear it
        // too.
        return false;
    });
}

void Input::system(SystemEventType type)
{
    const SystemEvent e{.type = type};
    m_system.dispatch(DispatchOrder::OldestFirst, [&](auto& fn) {
        fn(e);
        return false;
    });
}

void Input::textInput(const std::string& utf8)
{
    m_text.dispatch(DispatchOrder::OldestFirst, [&](auto& fn) {
        fn(utf8);
        return false;
    });
}

void Input::setFocus(const DisplayPtr& obj, int touchId)
{
    if (obj) {
        // Held weakly: focus does not keep an object alive, and focus() returns nullptr once it is
        // gone or removed.
        m_focus[touchId] = obj;
    } else {
        m_focus.erase(touchId);
    }
}

DisplayPtr Input::focus(int touchId) const
{
    const auto it = m_focus.find(touchId);
    if (it == m_focus.end())
        return nullptr;
    auto obj = it->second.lock();
    return obj && !obj->isRemoved() ? obj : nullptr;
}

ListenerId Input::addKeyListener(std::function<bool(const KeyEvent&)> fn)
{
    return m_key.addNext(m_nextId, std::move(fn));
}

ListenerId Input::addAccelerometerListener(std::function<void(const AccelerometerEvent&)> fn)
{
    return m_accel.addNext(m_nextId, std::move(fn));
}

ListenerId Input::addSystemListener(std::function<void(const SystemEvent&)> fn)
{
    return m_system.addNext(m_nextId, std::move(fn));
}

ListenerId Input::addTouchListener(std::function<bool(const TouchEvent&)> fn)
{
    return m_touch.addNext(m_nextId, std::move(fn));
}

ListenerId Input::addTextListener(std::function<void(const std::string&)> fn)
{
    return m_text.addNext(m_nextId, std::move(fn));
}

void Input::removeListener(ListenerId id)
{
    // The lists take their ids from one shared counter, so the id alone is enough and the search
    // stops at the first list that removes it.
    if (m_key.remove(id) || m_accel.remove(id) || m_system.remove(id) || m_touch.remove(id))
        return;
    m_text.remove(id);
}

} // namespace engine
