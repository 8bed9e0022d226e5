#pragma once

#include "engine/display/Shapes.hpp"
#include "engine/ui/Widget.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct SwitchEvent {
    bool wasOn = false; // the state before the press
    bool isOn = false;  // the state the press gives it
};

struct SwitchOptions {
    float x = 0.0f; // centre of the switch in its parent
    float y = 0.0f;
    bool initialSwitchState = false;
    std::function<void(const SwitchEvent&)> onPress{};
    std::string name = "switch";
};

// An on/off switch: a rounded track with a knob, 96 x 44 at scale 1 (set the view's
// xScale/yScale to 2 for the double-size look). A touch that ends on it presses it.
//
// Order of a press: onPress runs FIRST, while the switch still holds its old state
// (isOn() and event.wasOn both read the state from before the press; event.isOn is the
// state it is about to take); the switch flips right after onPress returns. A setState()
// made inside onPress wins over the flip.
class Switch final : public Widget {
public:
    static constexpr float trackWidth = 96.0f;
    static constexpr float trackHeight = 44.0f;

    static std::shared_ptr<Switch> create(Engine& engine, SwitchOptions options, Group* parent = nullptr);

    [[nodiscard]] bool isOn() const { return m_on; }
    // Sets the state without a press (no onPress).
    void setState(bool on);
    // A press, as a tap gives it (for scripts and tests).
    void press();
    void setOnPress(std::function<void(const SwitchEvent&)> fn) { m_options.onPress = std::move(fn); }

    explicit Switch(Engine& engine) : Widget(engine) {}

private:
    friend class Widget;
    void build(SwitchOptions options, Group* parent);
    void redraw();
    SwitchOptions m_options;
    std::shared_ptr<RoundedRect> m_track;
    std::shared_ptr<Circle> m_knob;
    bool m_on = false;
    int m_stateChanges = 0; // lets press() see a setState made by its callback
};

} // namespace engine
