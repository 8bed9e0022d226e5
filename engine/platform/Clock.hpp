#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The wall clock in whole seconds since the epoch (random seeds, user names, match start
// times). The desktop build reads the system clock; tests and the headless driver set it.
class Clock final {
public:
    using Source = std::function<std::int64_t()>;
    Clock();                            // the system clock
    explicit Clock(Source source) : m_source(std::move(source)) {}
    [[nodiscard]] std::int64_t now() const { return m_source(); }
    void setSource(Source source) { m_source = std::move(source); }

private:
    Source m_source;
};

} // namespace engine
