#pragma once

#include "engine/audio/Audio.hpp"

namespace engine {
class Engine;
}

namespace game {

// The button beep and its on/off flag `soundOn`.
class ButtonSound final {
public:
    explicit ButtonSound(engine::Engine& engine) : m_engine(engine) {}

    // Loads "sounds/beep.mp3": a short event sound on Android, a buffered sound elsewhere.
    void load(bool android);
    // Plays the beep when soundOn is exactly true.
    void playBeep();

    // True at start, then the saved "sound"; the settings switch writes it with the saved key.
    bool soundOn = true;

private:
    engine::Engine& m_engine;
    engine::SoundHandle m_beepSound;
    bool m_android = false;
};

} // namespace game
