#pragma once

#include "engine/ui/Widget.hpp"

#include <memory>
#include <string>

namespace engine {

struct SpinnerOptions {
    float x = 0.0f; // centre in its parent
    float y = 0.0f;
    float size = 64.0f;
    std::string name = "spinner";
};

// A busy indicator: twelve spokes of fading brightness that step round while the spinner is
// started and shown (a hidden or removed spinner stands still and costs nothing). It starts
// stopped.
class Spinner final : public Widget {
public:
    static constexpr int spokes = 12;
    static constexpr int framesPerStep = 3; // 10 steps a second at 30 frames a second

    static std::shared_ptr<Spinner> create(Engine& engine, SpinnerOptions options, Group* parent = nullptr);

    void start() { m_spinning = true; }
    void stop() { m_spinning = false; }
    [[nodiscard]] bool isSpinning() const { return m_spinning; }
    // The spoke wheel's turn in degrees (a multiple of 30).
    [[nodiscard]] float angle() const;

    explicit Spinner(Engine& engine) : Widget(engine) {}

private:
    friend class Widget;
    void build(SpinnerOptions options, Group* parent);
    SpinnerOptions m_options;
    GroupPtr m_wheel;
    bool m_spinning = false;
    int m_frames = 0;
};

} // namespace engine
