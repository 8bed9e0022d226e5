/*
 * Ties the switch widget to the saved sound setting: the widget starts from the save, and each
 * press writes the opposite state back.
 */
#include "game/care/SoundSwitch.hpp"

#include "game/Game.hpp"

namespace game {

std::shared_ptr<engine::Switch> SoundSwitch::build(engine::Group* parent, float x, float y)
{
    engine::SwitchOptions options;
    options.x = x;
    options.y = y;
    // Anything but a saved true starts the switch off.
    options.initialSwitchState = m_game.saveRecord.getSaveArray("sound") == true;
    // The callback keeps this object's address, so the object must outlive the widget.
    options.onPress = [this](const engine::SwitchEvent& event) { onSoundSwitchPress(event); };
    options.name = "soundSwitch";
    auto widget = engine::Switch::create(m_game.engine, options, parent);
    if (const auto view = widget->view()) {
        view->xScale = scale;
        view->yScale = scale;
    }
    return widget;
}

void SoundSwitch::onSoundSwitchPress(const engine::SwitchEvent& event)
{
    m_game.sound.playBeep();
    const bool nowOn = !event.wasOn;
    m_game.saveRecord.setSaveArray("sound", nowOn);
    m_game.sound.soundOn = nowOn;
}

} // namespace game
