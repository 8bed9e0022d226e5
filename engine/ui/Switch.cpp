/*
 * Builds a two-shape toggle and keeps its drawing in step with one boolean. A touch ending on the
 * track goes through press(), which runs the callback and then setState(); a direct setState()
 * skips the callback. redraw() needs both shapes, so build() creates them first.
 */
#include "engine/ui/Switch.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Theme.hpp"

namespace engine {

namespace {
constexpr float knobRadius = 18.0f;
// The knob's centre moves this far either side of the middle: (96 - 44) / 2 = 26, the centre of
// the track's rounded end.
constexpr float knobTravel = (Switch::trackWidth - Switch::trackHeight) * 0.5f;
} // namespace

std::shared_ptr<Switch> Switch::create(Engine& engine, SwitchOptions options, Group* parent)
{
    return make<Switch>(engine, std::move(options), parent);
}

void Switch::build(SwitchOptions options, Group* parent)
{
    m_options = std::move(options);
    m_on = m_options.initialSwitchState;
    Display& display = m_engine.display();
    GroupPtr v = makeView(shared_from_this(), parent, m_options.x, m_options.y, m_options.name);
    m_track = display.newRoundedRect(v.get(), 0.0f, 0.0f, trackWidth, trackHeight, trackHeight * 0.5f);
    m_track->name = m_options.name + "Track";
    m_track->stroke = Paint::solid(theme::panel);
    m_track->strokeWidth = 2.0f;
    m_knob = display.newCircle(v.get(), 0.0f, 0.0f, knobRadius);
    m_knob->fill = Paint::solid(theme::knob);
    m_knob->stroke = Paint::solid(theme::fieldEdge);
    m_knob->strokeWidth = 1.0f;
    redraw();

    m_track->addTouchListener(guarded([this](const TouchEvent& e) {
        // Lifting the finger off the track cancels the press.
        if (e.phase == TouchPhase::Ended && m_track->hitTest({e.x, e.y})) {
            press();
        }
        return true;
    }));
}

void Switch::setState(bool on)
{
    m_on = on;
    ++m_stateChanges;
    redraw();
}

void Switch::press()
{
    if (isRemoved()) {
        return;
    }
    const bool wasOn = m_on;
    const int changesBefore = m_stateChanges;
    if (m_options.onPress) {
        auto fn = m_options.onPress; // the callback may replace itself
        fn(SwitchEvent{.wasOn = wasOn, .isOn = !wasOn});
    }
    // Counting calls instead of comparing m_on lets a callback veto the flip: setState(false) on
    // an off switch leaves m_on as it was but still raises the count.
    if (m_stateChanges == changesBefore) {
        setState(!wasOn);
    }
}

void Switch::redraw()
{
    m_track->fill = Paint::solid(m_on ? theme::accent : theme::trackOff);
    m_knob->x = m_on ? knobTravel : -knobTravel;
}

} // namespace engine
