/*
 * Plays the beep by the route that load() chose: by path on Android, elsewhere through the handle
 * loaded there, so load() must come first.
 */
#include "game/app/ButtonSound.hpp"

#include "engine/core/Engine.hpp"

namespace game {

namespace {
constexpr const char* beepPath = "sounds/beep.mp3";
}

void ButtonSound::load(bool android)
{
    m_android = android;
    if (!android) {
        m_beepSound = m_engine.audio().loadSound(beepPath);
    }
}

void ButtonSound::playBeep()
{
    if (!soundOn) {
        return;
    }
    if (m_android) {
        m_engine.audio().playEventSound(beepPath);
    } else {
        m_engine.audio().play(m_beepSound);
    }
}

} // namespace game
