/*
 * Animates up to eight float properties of a display object, addressed through a table of member
 * pointers. Both to and from go through start, which records the given values; update then turns
 * the clock into eased progress and writes the properties. Objects are held weakly, and a
 * transition ends when its object is gone or removed, its scope dies or it is cancelled. Those
 * endings are only noticed through liveTarget, and update does the erasing.
 */
#include "engine/anim/Transitions.hpp"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr double timeEpsilon = 1e-6;
constexpr std::size_t propertyCount = 8;
using Member = float DisplayObject::*;
// The order must match targetsOf, since one index picks both the member and its target.
constexpr std::array<Member, propertyCount> members = {
    &DisplayObject::x,      &DisplayObject::y,     &DisplayObject::rotation, &DisplayObject::xScale,
    &DisplayObject::yScale, &DisplayObject::alpha, &DisplayObject::width,    &DisplayObject::height};

std::array<std::optional<float>, propertyCount> targetsOf(const TransitionParams& p)
{
    return {p.x, p.y, p.rotation, p.xScale, p.yScale, p.alpha, p.width, p.height};
}
} // namespace

namespace detail {
struct TransitionState {
    std::weak_ptr<DisplayObject> target;
    // May dangle once the object is gone, so it is compared and never dereferenced.
    const DisplayObject* object = nullptr; // identity only, for cancelAll(obj)
    double start = 0.0;
    double delay = 0.0;
    double time = 0.0;
    double pausedAt = 0.0;
    Easing easing = easing::linear;
    std::function<void()> onComplete;
    ScopeToken scope;
    std::array<bool, propertyCount> animates{};
    std::array<float, propertyCount> given{}; // targets (or offsets) as given
    std::array<float, propertyCount> from{};
    std::array<float, propertyCount> to{};
    std::uint64_t bornAt = 0;
    bool delta = false;
    bool begun = false; // start values read
    bool paused = false;
    bool cancelled = false;
    bool done = false;

    // Returns a shared pointer, so the object stays alive while update works on it.
    [[nodiscard]] std::shared_ptr<DisplayObject> liveTarget() const
    {
        if (cancelled || done || !scope.alive())
            return nullptr;
        auto obj = target.lock();
        return obj && !obj->isRemoved() ? obj : nullptr;
    }
};
} // namespace detail

void TransitionHandle::cancel()
{
    if (const auto s = m_state.lock())
        s->cancelled = true;
}

bool TransitionHandle::isActive() const
{
    const auto s = m_state.lock();
    return s && s->liveTarget() != nullptr;
}

TransitionHandle Transitions::to(const DisplayPtr& obj, TransitionParams params)
{
    return start(obj, std::move(params), false);
}

TransitionHandle Transitions::from(const DisplayPtr& obj, TransitionParams params)
{
    return start(obj, std::move(params), true);
}

TransitionHandle Transitions::start(const DisplayPtr& obj, TransitionParams params, bool fromGiven)
{
    if (!obj || obj->isRemoved())
        return {};
    auto s = std::make_shared<detail::TransitionState>();
    s->target = obj;
    s->object = obj.get();
    s->start = m_now;
    s->delay = std::max(0.0, params.delay);
    // Negative times become 0, which update completes at once without dividing by it.
    s->time = std::max(0.0, params.time);
    s->easing = params.easing ? params.easing : easing::linear;
    s->onComplete = std::move(params.onComplete);
    s->scope = std::move(params.scope);
    s->delta = params.delta;
    s->bornAt = m_updates;
    const auto targets = targetsOf(params);
    // Only properties that were given are animated; the others stay free for other code or
    // transitions.
    for (std::size_t i = 0; i < propertyCount; ++i) {
        if (!targets[i])
            continue;
        s->animates[i] = true;
        s->given[i] = *targets[i];
    }
    if (fromGiven) {
        // The object jumps to the given values now and animates back to where it was.
        for (std::size_t i = 0; i < propertyCount; ++i) {
            if (!s->animates[i])
                continue;
            float& v = (*obj).*members[i];
            s->to[i] = v;
            // With x at 50 and a given 20, a delta starts at 70 and a plain value at 20; both end
            // at 50. The jump happens before any delay.
            s->from[i] = s->delta ? v + s->given[i] : s->given[i];
            v = s->from[i];
        }
        // Stops update from reading the start values again and overwriting these.
        s->begun = true;
    }
    m_running.push_back(s);
    return TransitionHandle(s);
}

void Transitions::cancelAll(const DisplayObject* obj)
{
    // Only marks the entries, so a completion callback can call this while update walks the list.
    for (const auto& s : m_running) {
        if (s->object == obj)
            s->cancelled = true;
    }
}

void Transitions::cancelAll()
{
    for (const auto& s : m_running)
        s->cancelled = true;
}

void Transitions::pauseAll()
{
    m_pausedAll = true;
    for (const auto& s : m_running) {
        if (s->paused)
            continue;
        s->paused = true;
        s->pausedAt = m_now;
    }
}

void Transitions::resumeAll()
{
    m_pausedAll = false;
    // Started at 0, paused at 200 and resumed at 500, a transition gets start 300, so its elapsed
    // time is still 200.
    for (const auto& s : m_running) {
        if (!s->paused)
            continue;
        s->paused = false;
        // The held time does not count: the clock of the transition moves on from where it stopped.
        s->start += m_now - s->pausedAt;
    }
}

void Transitions::update(double nowMs)
{
    m_now = nowMs;
    ++m_updates;
    bool finishedAny = false;
    // Completions may start transitions; those wait for the next frame.
    const std::size_t n = m_running.size();
    // Goes by index and copies the pointer, because onComplete may append to m_running and move
    // its storage.
    for (std::size_t k = 0; k < n; ++k) {
        const std::shared_ptr<detail::TransitionState> s = m_running[k];
        const auto obj = s->liveTarget();
        if (!obj) {
            finishedAny = true;
            continue;
        }
        if (s->paused || s->bornAt >= m_updates)
            continue;
        const double elapsed = nowMs - s->start - s->delay;
        // Still inside the delay, so nothing has been read or written yet.
        if (elapsed < -timeEpsilon)
            continue;
        // Start values are read when the delay ends, so changes made to the object meanwhile
        // count. A delta of 20 on an x of 50 then aims for 70.
        if (!s->begun) {
            for (std::size_t i = 0; i < propertyCount; ++i) {
                if (!s->animates[i])
                    continue;
                s->from[i] = (*obj).*members[i];
                s->to[i] = s->delta ? s->from[i] + s->given[i] : s->given[i];
            }
            s->begun = true;
        }
        const bool complete = s->time <= 0.0 || elapsed + timeEpsilon >= s->time;
        if (complete) {
            // Writes the targets themselves, so the end value carries no rounding from the curve.
            for (std::size_t i = 0; i < propertyCount; ++i) {
                if (s->animates[i])
                    (*obj).*members[i] = s->to[i];
            }
            // Set before the callback, so the handle is already inactive when onComplete runs.
            s->done = true;
            finishedAny = true;
            if (s->onComplete)
                s->onComplete();
            continue;
        }
        // Only the input is clamped; a Back curve may return values outside 0 to 1 and carry the
        // property past its target.
        const float eased = s->easing(static_cast<float>(std::clamp(elapsed / s->time, 0.0, 1.0)));
        for (std::size_t i = 0; i < propertyCount; ++i) {
            if (s->animates[i])
                (*obj).*members[i] = s->from[i] + (s->to[i] - s->from[i]) * eased;
        }
    }
    // An entry that a later callback cancels after its turn may stay in the list; the next update
    // finds it dead and removes it.
    if (finishedAny) {
        std::erase_if(m_running, [](const auto& s) { return !s->liveTarget(); });
    }
}

std::size_t Transitions::activeCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_running.begin(), m_running.end(), [](const auto& s) { return s->liveTarget() != nullptr; }));
}

} // namespace engine
