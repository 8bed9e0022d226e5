#include "engine/ui/Spinner.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Theme.hpp"

namespace engine {

std::shared_ptr<Spinner> Spinner::create(Engine& engine, SpinnerOptions options, Group* parent)
{
    return make<Spinner>(engine, std::move(options), parent);
}

void Spinner::build(SpinnerOptions options, Group* parent)
{
    m_options = std::move(options);
    Display& display = m_engine.display();
    GroupPtr v = makeView(shared_from_this(), parent, m_options.x, m_options.y, m_options.name);
    m_wheel = display.newGroup(v.get());
    const float s = m_options.size;
    const float spokeW = s * 0.09f;
    const float spokeH = s * 0.28f;
    const float reach = s * 0.5f - spokeH * 0.5f;
    for (int i = 0; i < spokes; ++i) {
        // Each spoke is a small group turned into place, so the bar itself stays upright in it.
        GroupPtr arm = display.newGroup(m_wheel.get());
        arm->rotation = 360.0f / spokes * static_cast<float>(i);
        auto bar = display.newRoundedRect(arm.get(), 0.0f, -reach, spokeW, spokeH, spokeW * 0.5f);
        bar->fill = Paint::solid(theme::spinner);
        // The leading spoke is brightest; the tail fades behind it as the wheel turns clockwise.
        bar->alpha = 0.15f + 0.85f * static_cast<float>(i + 1) / spokes;
    }
    everyFrame([this] {
        if (!m_spinning || !isShown()) {
            return;
        }
        if (++m_frames % framesPerStep == 0) {
            m_wheel->rotation = static_cast<float>((static_cast<int>(m_wheel->rotation) + 360 / spokes) % 360);
        }
    });
}

float Spinner::angle() const
{
    return m_wheel->rotation;
}

} // namespace engine
