#pragma once

#include "engine/audio/Audio.hpp"
#include "engine/core/Scope.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Switch.hpp"

#include <memory>

namespace game {

class Game;

// The how-to-play help (`showNotificationtime`): the help text in a scrolling view while
// the voice-over reads it, a "Sound" switch that pauses and resumes the voice-over, and a
// Back image that takes touches 250 ms after the opening. The settings menu flag stays set
// while it shows; Back brings the creature back to idle and the care timer runs again.
class HelpScreen final {
  public:
    static constexpr const char* voiceOverPath = "sounds/howtokorvex.mp3";
    static constexpr double backDelayMs = 250.0;
    static constexpr float textViewHeight = 500.0f;
    static constexpr float textSize = 36.0f;
    static constexpr float textWrapWidth = 500.0f;
    static constexpr float textTop = 20.0f;
    static constexpr float stripHeight = 100.0f;
    static constexpr float switchScale = 2.0f;

    explicit HelpScreen(Game& game) : m_game(game) {}

    void showNotificationtime();

    [[nodiscard]] bool isShown() const { return m_textView && !m_textView->isRemoved(); }
    // The channel the voice-over plays on; 0 once it has ended or been stopped.
    [[nodiscard]] int voiceOverChannel() const { return m_channel; }

  private:
    void onVoiceOverSwitch(const engine::SwitchEvent& event);
    void onBack();
    void stopVoiceOver();
    Game& m_game;
    std::shared_ptr<engine::ScrollView> m_textView;
    std::shared_ptr<engine::Rect> m_strip;
    std::shared_ptr<engine::Text> m_soundLabel;
    std::shared_ptr<engine::Switch> m_soundSwitch;
    std::shared_ptr<engine::Image> m_backButton;
    engine::SoundHandle m_voiceOver;
    int m_channel = 0;
    // One showing: Back's late attachment and the voice-over's end belong to it.
    engine::Scope m_shown;
};

} // namespace game
