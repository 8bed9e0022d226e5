/*
 * Puts the help text, its voice-over and their controls on screen and takes them down again.
 * Opening renews m_shown, and the callbacks for the sound's end and the Back touch carry its
 * token, so they do nothing once that showing is over. Playback and the switch share m_channel,
 * which is non-zero while there is a voice-over to pause or resume. Closing ends the scope before
 * it removes the objects and stops the sound.
 */
#include "game/care/HelpScreen.hpp"

#include "game/Game.hpp"
#include "game/care/SettingsMenu.hpp"
#include "game/content/HelpText.hpp"

namespace game {

namespace {
constexpr float kLabelX = 80.0f;
constexpr float kSwitchX = 520.0f;
} // namespace

void HelpScreen::showNotificationtime()
{
    m_shown.renew();
    // The list sets the menu flag too, but a release on "Instructions" in its first half
    // second could come while the stats card's close has just cleared it.
    m_game.home.state.flags.isMenuOpen = true;
    auto& engine = m_game.engine;
    auto& display = engine.display();
    const float width = engine::Display::contentWidth;
    const float height = engine::Display::contentHeight;

    // The voice-over plays whatever the button sound is set to.
    m_voiceOver = engine.audio().loadStream(voiceOverPath);
    const auto shown = m_shown.token();
    // The token check keeps an end that arrives late from zeroing the channel of a newer showing.
    m_channel = engine.audio().play(m_voiceOver, {.onComplete = [this, shown](bool) {
                                        if (shown.alive()) {
                                            m_channel = 0;
                                            m_voiceOver = {};
                                        }
                                    }});

    engine::ScrollViewOptions options;
    options.x = width / 2;
    options.y = height / 2;
    options.width = width;
    options.height = textViewHeight;
    options.backgroundColor = engine::Color{0, 0, 0, 1};
    options.horizontalScrollDisabled = true;
    options.isBounceEnabled = true;
    options.name = "helpTextView";
    m_textView = engine::ScrollView::create(engine, options);
    auto text =
        display.newTextBox(m_textView->content().get(), std::string(content::helpText(m_game.isAndroid())), width / 2,
                           textTop, textWrapWidth, 0, engine::font::system, textSize, engine::TextAlign::Center);
    // The text hangs down from textTop, so the scroll height set below leaves 20 above it and 20
    // beneath: a text 900 high scrolls over 940.
    text->anchorY = 0.0f;
    text->name = "helpText";
    m_textView->setScrollHeight(textTop * 2 + text->height);

    // With no parent given, the strip and the controls on it stay outside the scroll view and do
    // not move with the text.
    m_strip = display.newRect(nullptr, width / 2, height / 4, width, stripHeight);
    m_strip->setFillColor(0, 0, 0);
    m_strip->name = "helpSoundStrip";
    m_soundLabel = display.newText(nullptr, "Sound", kLabelX, height / 4, m_game.home.fontName, textSize);
    m_soundLabel->name = "helpSoundLabel";
    engine::SwitchOptions switchOptions;
    switchOptions.x = kSwitchX;
    switchOptions.y = height / 4;
    // Starts on because the voice-over is already playing, so the first press pauses it.
    switchOptions.initialSwitchState = true;
    switchOptions.onPress = [this](const engine::SwitchEvent& event) { onVoiceOverSwitch(event); };
    switchOptions.name = "helpSoundSwitch";
    m_soundSwitch = engine::Switch::create(engine, switchOptions);
    if (const auto view = m_soundSwitch->view()) {
        view->xScale = switchScale;
        view->yScale = switchScale;
    }

    m_backButton = SettingsMenu::newBackButton(m_game, "helpBackButton", height * 3 / 4);
    // A touch in the first 250 ms is still the one that opened the screen.
    engine.timers().performWithDelay(
        backDelayMs,
        [this, shown] {
            if (!m_backButton) {
                return;
            }
            m_backButton->addTouchListener([this, shown](const engine::TouchEvent& e) {
                if (shown.alive() && e.phase == engine::TouchPhase::Ended) {
                    onBack();
                }
                return true;
            });
        },
        1, shown);
}

void HelpScreen::onVoiceOverSwitch(const engine::SwitchEvent& event)
{
    // Once the voice-over has ended and been let go, the switch changes nothing.
    if (m_channel == 0) {
        return;
    }
    // wasOn is the state before the press: a switch that was on is being turned off.
    if (event.wasOn) {
        m_game.engine.audio().pause(m_channel);
    } else {
        m_game.engine.audio().resume(m_channel);
    }
}

void HelpScreen::stopVoiceOver()
{
    if (m_channel != 0) {
        const int channel = m_channel;
        // Zeroed before the stop, so whatever runs during stop() already finds no channel.
        m_channel = 0;
        m_game.engine.audio().stop(channel);
    }
    m_voiceOver = {};
}

void HelpScreen::onBack()
{
    m_shown.end();
    if (m_backButton) {
        m_backButton->removeAllListeners();
    }
    // These handles are used unchecked: the only way here is the Back listener, attached after the
    // whole screen was built, and the ended scope keeps it from running a second time.
    m_strip->removeSelf();
    m_soundLabel->removeSelf();
    m_soundSwitch->removeSelf();
    m_backButton->removeSelf();
    stopVoiceOver();
    m_textView->removeSelf();
    m_strip.reset();
    m_soundLabel.reset();
    m_soundSwitch.reset();
    m_backButton.reset();
    m_textView.reset();

    m_game.home.returnToIdle();
    m_game.care.resumeCareTimer();
}

} // namespace game
