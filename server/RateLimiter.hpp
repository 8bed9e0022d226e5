#pragma once

#include <algorithm>
#include <cstdint>

namespace server {

// Token bucket: `burst` requests at once, refilled at `perSecond`. Time comes from the caller so
// the server's injectable clock drives it.
class RateLimiter final {
  public:
    RateLimiter(double perSecond, double burst, std::int64_t nowMs)
        : m_perMs(perSecond / 1000.0), m_burst(burst), m_tokens(burst), m_lastMs(nowMs)
    {
    }

    bool take(std::int64_t nowMs)
    {
        if (nowMs > m_lastMs) {
            m_tokens = std::min(m_burst, m_tokens + static_cast<double>(nowMs - m_lastMs) * m_perMs);
            m_lastMs = nowMs;
        }
        if (m_tokens < 1.0) {
            return false;
        }
        m_tokens -= 1.0;
        return true;
    }

  private:
    double m_perMs;
    double m_burst;
    double m_tokens;
    std::int64_t m_lastMs;
};

} // namespace server
