/*
 * Keeps timers as shared states that handles reach through weak pointers. Handles and cancelAll
 * only set flags or times; update alone removes entries, after it has collected the due timers,
 * sorted them and run their callbacks. Callbacks may therefore create, cancel or pause timers
 * while update is running.
 */
#include "engine/anim/Timers.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr double timeEpsilon = 1e-6;
}

namespace detail {
struct TimerState {
    // Used only after a handle has locked its state; the states die with the Timers that hold
    // them, so the lock then fails first.
    const Timers* owner = nullptr;
    double delay = 0.0;
    double due = 0.0;
    double remaining = 0.0; // while paused
    Timers::Callback fn;
    int iterations = 1;
    int count = 0;
    ScopeToken scope;
    std::uint64_t sequence = 0;
    std::uint64_t bornAt = 0; // the update count when it was made
    bool cancelled = false;
    bool finished = false;
    bool paused = false;

    [[nodiscard]] bool live() const { return !cancelled && !finished && scope.alive(); }
};
} // namespace detail

void TimerHandle::cancel()
{
    if (const auto s = m_state.lock())
        s->cancelled = true;
}

void TimerHandle::pause()
{
    const auto s = m_state.lock();
    if (!s || !s->live() || s->paused)
        return;
    s->paused = true;
    // Due at 500 and paused at 200 leaves 300; resuming at 1000 makes it due at 1300.
    s->remaining = std::max(0.0, s->due - s->owner->now());
}

void TimerHandle::resume()
{
    const auto s = m_state.lock();
    if (!s || !s->live() || !s->paused)
        return;
    s->paused = false;
    s->due = s->owner->now() + s->remaining;
}

bool TimerHandle::isActive() const
{
    const auto s = m_state.lock();
    return s && s->live();
}

bool TimerHandle::isPaused() const
{
    const auto s = m_state.lock();
    return s && s->live() && s->paused;
}

double TimerHandle::remaining() const
{
    const auto s = m_state.lock();
    if (!s || !s->live())
        return 0.0;
    return s->paused ? s->remaining : std::max(0.0, s->due - s->owner->now());
}

TimerHandle Timers::performWithDelay(double delayMs, Callback fn, int iterations, ScopeToken scope)
{
    auto s = std::make_shared<detail::TimerState>();
    s->owner = this;
    s->delay = std::max(0.0, delayMs);
    s->due = m_now + s->delay;
    s->fn = std::move(fn);
    s->iterations = iterations;
    s->scope = std::move(scope);
    s->sequence = m_sequence++;
    s->bornAt = m_updates;
    m_timers.push_back(s);
    return TimerHandle(s);
}

TimerHandle Timers::performWithDelay(double delayMs, std::function<void()> fn, int iterations, ScopeToken scope)
{
    Callback wrapped;
    // An empty function stays an empty Callback, which update skips; wrapping it would throw when
    // called.
    if (fn)
        wrapped = [f = std::move(fn)](const TimerEvent&) { f(); };
    return performWithDelay(delayMs, std::move(wrapped), iterations, std::move(scope));
}

void Timers::cancelAll()
{
    for (const auto& s : m_timers)
        s->cancelled = true;
}

void Timers::update(double nowMs)
{
    m_now = nowMs;
    ++m_updates;
    m_due.clear();
    for (const auto& s : m_timers) {
        // A timer made since the last update has bornAt one below the new count, so even a zero
        // delay can fire now.
        if (s->live() && !s->paused && s->bornAt < m_updates && s->due <= nowMs + timeEpsilon)
            m_due.push_back(s);
    }
    std::sort(m_due.begin(), m_due.end(), [](const auto& a, const auto& b) {
        return a->due < b->due || (a->due == b->due && a->sequence < b->sequence);
    });
    // Iterates over m_due because a callback may add to m_timers and move its storage.
    for (const auto& s : m_due) {
        // An earlier callback this frame may have cancelled or paused it.
        if (!s->live() || s->paused)
            continue;
        ++s->count;
        const bool last = s->iterations > 0 && s->count >= s->iterations;
        if (last) {
            // Set before the callback, so its own handle already reads as inactive inside it.
            s->finished = true;
        } else {
            // Counts from the due time, so late frames cause no drift. With a delay of 100, a
            // frame at 350 fires once and leaves due at 200; the next frame fires again.
            s->due += s->delay;
        }
        if (s->fn)
            s->fn(TimerEvent{s->count});
    }
    m_due.clear();
    std::erase_if(m_timers, [](const auto& s) { return !s->live(); });
}

std::size_t Timers::activeCount() const
{
    // Cancelled timers stay in the list until the next update, so its size would count too many.
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const auto& s) { return s->live(); }));
}

} // namespace engine
