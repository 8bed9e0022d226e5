#pragma once

#include "engine/anim/Easing.hpp"
#include "engine/core/Scope.hpp"
#include "engine/display/DisplayObject.hpp"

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

// Property transitions on display objects. A transition completes on a frame boundary:
// on the first frame at or after start + delay + time it sets the end values, then runs
// onComplete. A transition whose object was removed is dropped without its onComplete.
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

    void update(double nowMs);
    [[nodiscard]] std::size_t activeCount() const;

private:
    std::vector<std::shared_ptr<detail::TransitionState>> m_running;
    double m_now = 0.0;
    bool m_pausedAll = false;
};

} // namespace engine
