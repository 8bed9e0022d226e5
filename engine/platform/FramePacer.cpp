#include "engine/platform/FramePacer.hpp"

#include <algorithm>

namespace engine {

int FramePacer::advance(double elapsedMs)
{
    m_lag = std::min(m_lag + std::max(elapsedMs, 0.0), maxLagMs);
    int frames = 0;
    while (m_lag >= m_frameMs && frames < maxCatchUpFrames) {
        m_lag -= m_frameMs;
        ++frames;
    }
    m_lag = std::min(m_lag, m_frameMs); // what the catch-up could not run is dropped
    return frames;
}

} // namespace engine
