#pragma once

#include "engine/display/Group.hpp"
#include "engine/ui/Switch.hpp"

#include <memory>

namespace game {

class Game;

// The button sound's switch on the settings list's "Sound" row. It shows the saved
// "sound", and it is the only writer of "sound" and of `soundOn` after start-up.
class SoundSwitch final {
  public:
    static constexpr float scale = 2.0f;

    explicit SoundSwitch(Game& game) : m_game(game) {}

    // The switch, centred at (x, y) in `parent`, drawn at twice its size.
    std::shared_ptr<engine::Switch> build(engine::Group* parent, float x, float y);
    // `onSoundSwitchPress`, with the state from before the press: the beep first (so it
    // sounds only when the sound was on), then the other state, saved and in memory.
    void onSoundSwitchPress(const engine::SwitchEvent& event);

  private:
    Game& m_game;
};

} // namespace game
