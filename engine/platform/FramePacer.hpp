#pragma once

namespace engine {

// Turns wall-clock time into whole fixed-length frames for the desktop loop. Time that
// a stall (a dragged window, a debugger, a slow disk) leaves behind is dropped after a
// short catch-up, so the game never races through a burst of frames to make it up.
class FramePacer final {
public:
    static constexpr double maxLagMs = 250.0;
    static constexpr int maxCatchUpFrames = 3;

    explicit FramePacer(double frameMs) : m_frameMs(frameMs), m_lag(frameMs) {} // first frame at once

    // Adds the wall time since the last call; returns how many frames to run now.
    int advance(double elapsedMs);
    // How long until the next frame is due.
    [[nodiscard]] double msUntilNextFrame() const { return m_frameMs - m_lag; }

private:
    double m_frameMs;
    double m_lag;
};

} // namespace engine
