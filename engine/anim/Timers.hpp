#pragma once

#include "engine/core/Scope.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct TimerEvent {
    int count = 1; // how many times this timer has fired, this call included
};

namespace detail {
struct TimerState;
}

// A handle on a scheduled timer; empty or finished handles do nothing.
class TimerHandle final {
public:
    TimerHandle() = default;
    void cancel();
    // Pausing keeps the remaining time; resume continues from there.
    void pause();
    void resume();
    [[nodiscard]] bool isActive() const;  // scheduled and not cancelled or finished
    [[nodiscard]] bool isPaused() const;
    [[nodiscard]] double remaining() const; // ms until it fires (as of the last frame)
    explicit operator bool() const { return isActive(); }

private:
    friend class Timers;
    explicit TimerHandle(std::weak_ptr<detail::TimerState> s) : m_state(std::move(s)) {}
    std::weak_ptr<detail::TimerState> m_state;
};

// One-shot and repeating timers on the engine's virtual clock. A timer with delay d made at
// time t fires on the first frame whose time is at least t + d (never in the frame that
// made it), at most once per frame; due timers fire in due order (ties: first made first).
// A repeating timer's next due time is its last due time plus the delay.
class Timers final {
public:
    using Callback = std::function<void(const TimerEvent&)>;

    Timers() = default;
    Timers(const Timers&) = delete; // handles point back at their owner's clock
    Timers& operator=(const Timers&) = delete;

    // iterations: 1 = once, n = n times, 0 or negative = for ever.
    TimerHandle performWithDelay(double delayMs, Callback fn, int iterations = 1, ScopeToken scope = {});
    TimerHandle performWithDelay(double delayMs, std::function<void()> fn, int iterations = 1,
                                 ScopeToken scope = {});
    void cancelAll();

    // Called by the engine each frame with the new clock.
    void update(double nowMs);
    [[nodiscard]] std::size_t activeCount() const;

    // The time of the current frame, set by the engine before anything else runs in it.
    [[nodiscard]] double now() const { return m_now; }

private:
    std::vector<std::shared_ptr<detail::TimerState>> m_timers;
    std::vector<std::shared_ptr<detail::TimerState>> m_due; // reused each frame
    double m_now = 0.0;
    std::uint64_t m_sequence = 0;
    std::uint64_t m_updates = 0;
};

} // namespace engine
