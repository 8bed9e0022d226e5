#pragma once

#include <memory>

namespace engine {

// A cheap, copyable observer of a Scope. A default-constructed token belongs to no
// scope and is always alive.
class ScopeToken final {
public:
    ScopeToken() = default;
    [[nodiscard]] bool alive() const { return !m_state || !*m_state; }

private:
    friend class Scope;
    explicit ScopeToken(std::shared_ptr<const bool> ended) : m_state(std::move(ended)) {}
    std::shared_ptr<const bool> m_state; // points at the scope's "ended" flag
};

// A lifetime: timers, transitions and listeners registered with a scope's token stop
// firing once the scope has ended (explicitly or by destruction). Screens open one and
// end it on teardown, so nothing they scheduled can outlive them.
class Scope final {
public:
    Scope() : m_ended(std::make_shared<bool>(false)) {}
    ~Scope() { end(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void end() { *m_ended = true; }
    [[nodiscard]] bool isEnded() const { return *m_ended; }
    [[nodiscard]] ScopeToken token() const { return ScopeToken(m_ended); }

    // Ends this scope and starts a fresh one in its place (for screens that rebuild).
    void renew()
    {
        end();
        m_ended = std::make_shared<bool>(false);
    }

private:
    std::shared_ptr<bool> m_ended;
};

} // namespace engine
