#pragma once

#include "engine/anim/Easing.hpp"
#include "engine/core/Scope.hpp"
#include "engine/display/DisplayObject.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// What a transition animates, how long, and what runs at its end. Unset targets stay.
struct TransitionParams {
    double time = 500.0;
    double delay = 0.0;
    Easing easing = easing::linear;
    std::optional<float> x, y, rotation, xScale, yScale, alpha, width, height;
    std::function<void()> onComplete;
    ScopeToken scope;
    // Targets are offsets from the current values rather than absolute values.
    bool delta = false;
};

namespace detail {
struct TransitionState;
}

class TransitionHandle final {
public:
    TransitionHandle() = default;
    void cancel();
    [[nodiscard]] bool isActive() const;
    explicit operator bool() const { return isActive(); }

private:
    friend class Transitions;
    explicit TransitionHandle(std::weak_ptr<detail::TransitionState> s) : m_state(std::move(s)) {}
    std::weak_ptr<detail::TransitionState> m_state;
};

// Property transitions on display objects. Progress is easing((now - start - delay) / time),
// clamped to [0, 1]; a transition's first update is in the frame after the one that made
// it (or, made by a timer, in the same frame). Start values are read when the delay ends.
// A transition completes on a frame boundary: on the first frame at or after
// start + delay + time it sets the end values exactly, then runs onComplete (completions of
// one frame run in the order the transitions were made). A transition whose object was
// removed (or whose scope ended, or that was cancelled) is dropped without its onComplete.
class Transitions final {
public:
    TransitionHandle to(const DisplayPtr& obj, TransitionParams params);
    // Animates from the given values to the object's current ones.
    TransitionHandle from(const DisplayPtr& obj, TransitionParams params);
    void cancel(TransitionHandle& h) { h.cancel(); }
    void cancelAll(const DisplayObject* obj); // every transition of that object
    void cancelAll();
    // Holds every running transition (their clocks stop) until resumeAll.
    void pauseAll();
    void resumeAll();
    [[nodiscard]] bool isPausedAll() const { return m_pausedAll; }

    // The time of the current frame, set by the engine at the start of each frame, so a
    // transition made by a timer callback starts at that frame's time.
    void setClock(double nowMs) { m_now = nowMs; }
    void update(double nowMs);
    [[nodiscard]] std::size_t activeCount() const;

private:
    TransitionHandle start(const DisplayPtr& obj, TransitionParams params, bool fromGiven);
    std::vector<std::shared_ptr<detail::TransitionState>> m_running;
    std::uint64_t m_updates = 0;
    double m_now = 0.0;
    bool m_pausedAll = false;
};

} // namespace engine
