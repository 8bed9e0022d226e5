/*
 * Takes the app from launch to the game start. run() does its set-up in one pass, then
 * startSplash() leaves a chain of transitions and a timer behind, and the end of that chain calls
 * launchGame. The order matters: the multiplayer client is set up before the probe and the
 * connection, and the stores are loaded before the sound setting and the language are read from
 * them.
 */
#include "game/app/StartUp.hpp"

#include "game/Game.hpp"

namespace game {

namespace {
constexpr const char* bootEvent = "Boot-Up";
constexpr const char* versionEvent = "ver 1.8.2";
constexpr const char* oldVersionEvent = "version 1.7.1";
} // namespace

void StartUp::run()
{
    // 1-2. Platform and analytics (Android only).
    if (m_game.isAndroid()) {
        m_game.analytics.initialise(m_game.settings.analyticsKey);
        m_game.analytics.log(bootEvent);
        m_game.analytics.log(versionEvent);
        m_game.analytics.log(oldVersionEvent); // through logAnalyticsEvent, same effect
    }
    // 3. The sprite-sheet modules are registered when the Game is made (SheetRegistry).
    // 4. Device and random seed.
    auto& platform = m_game.engine.platform();
    platform.setStatusBarHidden(true);
    platform.setIdleTimer(false);
    m_game.random.seed(static_cast<std::mt19937::result_type>(m_game.engine.clock().now()));
    // 5-6. Multiplayer client, then the probe; connect only when online.
    m_game.multiplayer.setUp();
    // setUp() has already run whatever the probe answers, so an offline launch still has an
    // initialised client and merely skips the connection.
    if (m_game.multiplayer.hasInternetAccess()) {
        m_game.multiplayer.connectMultiplayer();
    }
    // 7-8. The three stores, each rewritten as soon as it is loaded.
    m_game.sound.soundOn = true;
    // The saved sound setting is read from saveRecord right after this, so the stores must be open
    // by then. Anything other than a stored true, a missing value included, turns the sound off.
    loadSaveStores();
    // 9. The saved sound setting and the beep.
    m_game.sound.soundOn = m_game.saveRecord.getSaveArray("sound") == true;
    m_game.sound.load(m_game.isAndroid());
    // 10-12.
    createBootBackground();
    m_game.strings.pickLanguage(m_game.valueStore, m_game.engine.console());
    startSplash();
}

void StartUp::loadSaveStores()
{
    m_game.flagStore.openNewNewSaveFile();
    m_game.flagStore.saveNewNewArray();
    m_game.valueStore.openNewSaveFile();
    m_game.valueStore.saveNewArray();
    m_game.saveRecord.openSaveFile();
    m_game.saveRecord.saveSaveArray();
}

void StartUp::createBootBackground()
{
    auto& display = m_game.engine.display();
    bootBackground = display.newRect(nullptr, 320, 480, 640, 960);
    bootBackground->name = "bootBackground";
    // The scale stretches 640 by 960 to 960 by 1440, so the colour reaches past the edges of the
    // 640 by 960 area.
    bootBackground->xScale = 1.5f;
    bootBackground->yScale = 1.5f;
    bootBackground->setFillColor(0.0f, 95.0f / 255.0f, 203.0f / 255.0f);
}

void StartUp::startSplash()
{
    auto& display = m_game.engine.display();
    auto& transitions = m_game.engine.transitions();
    auto first = display.newImage(nullptr, "MISCimages/t1.png");
    first->x = 320;
    first->y = 320;
    auto second = display.newImage(nullptr, "MISCimages/t2.png");
    second->x = 320;
    second->y = 370;
    auto title = display.newText(nullptr, "KORVEX", 320, 676, engine::font::pixel, 48);
    title->xScale = title->yScale = 1.1f;
    first->name = "splashFirst";
    second->name = "splashSecond";
    title->name = "splashTitle";
    // The fades below only raise alpha, so the three objects have to start fully transparent.
    for (const engine::DisplayPtr& obj : {engine::DisplayPtr(first), engine::DisplayPtr(second), engine::DisplayPtr(title)}) {
        obj->alpha = 0.0f;
    }

    // The three fade-outs start together and launchGame is called in the same pass, so the game
    // start is built while the splash is still fading over 250 ms. The captured pointers keep the
    // objects alive until each one removes itself.
    auto fadeOutAndLaunch = [this, first, second, title] {
        auto& tr = m_game.engine.transitions();
        for (const engine::DisplayPtr& obj :
             {engine::DisplayPtr(title), engine::DisplayPtr(first), engine::DisplayPtr(second)}) {
            tr.to(obj, {.time = 250, .alpha = 0.0f, .onComplete = [obj] { obj->removeSelf(); }});
        }
        if (m_game.launchGame) {
            m_game.launchGame();
        }
    };
    auto wait = [this, fadeOutAndLaunch] { m_game.engine.timers().performWithDelay(250, fadeOutAndLaunch); };
    // transitions is captured by reference to the engine's own object, which is why it may be used
    // after startSplash() has returned.
    auto showTitle = [&transitions, title, wait] { transitions.to(title, {.time = 350, .alpha = 1.0f, .onComplete = wait}); };
    auto showSecond = [&transitions, second, showTitle] {
        transitions.to(second, {.time = 350, .alpha = 1.0f, .onComplete = showTitle});
    };
    // The steps are defined last to first because each lambda captures the one that follows it.
    // Played forwards they take 250 + 350 + 350 ms of fading in and a 250 ms wait, so launchGame
    // runs about 1200 ms from here, the sum in splashLengthMs.
    transitions.to(first, {.time = 250, .alpha = 1.0f, .onComplete = showSecond});
}

} // namespace game
