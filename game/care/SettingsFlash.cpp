/*
 * Runs a light over the screen as a chain of two transitions: the fade-in's completion calls the
 * caller's peak steps and starts the fade-out, whose completion removes the image and calls the
 * end steps. Both transitions carry the caller's scope token. The callbacks hold the image weakly,
 * while the class keeps the shared pointer that isRunning() reads.
 */
#include "game/care/SettingsFlash.hpp"

#include "game/Game.hpp"

namespace game {

void SettingsFlash::run(std::function<void()> peak, std::function<void()> end, engine::ScopeToken alive)
{
    auto& display = m_game.engine.display();
    auto light = display.newImageRect(nullptr, "MISCimages/zentivolveLight.png", lightSize, lightSize);
    light->name = "settingsFlash";
    light->x = engine::Display::contentWidth / 2;
    light->y = engine::Display::contentHeight / 2;
    // 329 units at scale 6.1 give about 2007 units, and 1974 at the peak scale of 6.
    light->xScale = startScale;
    light->yScale = startScale;
    light->alpha = 0.0f;
    light->isHitTestable = false;
    m_light = light;

    auto& transitions = m_game.engine.transitions();
    std::weak_ptr<engine::Image> weak = light;
    transitions.to(light, {.time = halfTimeMs,
                           .xScale = peakScale,
                           .yScale = peakScale,
                           .alpha = 1.0f,
                           .onComplete =
                               [this, weak, alive, peak = std::move(peak), end = std::move(end)] {
                                   const auto shown = weak.lock();
                                   // A light removed during the fade-in ends the run here: neither
                                   // the peak nor the end steps are called.
                                   if (!shown) {
                                       return;
                                   }
                                   // The peak steps may put new objects on the screen, so the
                                   // light is brought to the front only afterwards.
                                   peak();
                                   shown->toFront();
                                   m_game.engine.transitions().to(shown, {.time = halfTimeMs,
                                                                          .alpha = 0.0f,
                                                                          .onComplete =
                                                                              [weak, end] {
                                                                                  if (const auto l = weak.lock()) {
                                                                                      l->removeSelf();
                                                                                  }
                                                                                  // Comes after the removal, so the end steps find
                                                                                  // this light already gone.
                                                                                  end();
                                                                              },
                                                                          .scope = alive});
                               },
                           .scope = alive});
}

} // namespace game
