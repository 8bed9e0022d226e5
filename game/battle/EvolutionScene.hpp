#pragma once

#include "engine/core/ListenerId.hpp"
#include "engine/core/Scope.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Shapes.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

class Game;

// The evolution scene `zentivolve`: the creature darkens into its white silhouette, the
// silhouettes of the old and the new form flicker faster and faster, a beam of light opens
// and the new form stands in the room. The new key is saved at the start, the new form's
// happiness and stats at 6.3 s; the scene lasts about 22 s.
class EvolutionScene final {
  public:
    explicit EvolutionScene(Game& game) : m_game(game) {}
    ~EvolutionScene();

    // targetKey: the next form (else the evolution table's). noFightEnd: leave the way home
    // to the caller instead of ending the battle. rotated: draw the scene in the turned
    // battle layout. The fight argument only travels to the battle end, which ignores it.
    void zentivolve(std::optional<std::string> targetKey = std::nullopt, bool noFightEnd = false, bool rotated = false);

    // Base time of the timeline.
    static constexpr double T = 6500.0;
    static constexpr double moveToCentreMs = 100.0;

  private:
    void startTimeline();
    void newForm();
    void flicker(double interval);
    void startParticles();
    void particle();
    void startBeam();
    void beamFrame();
    void reveal();
    void lastStep();
    engine::DisplayPtr makeSilhouette(const std::string& key);
    void at(double ms, std::function<void()> fn);

    Game& m_game;
    engine::Scope m_scope;
    bool m_noFightEnd = false;
    bool m_rotated = false;
    std::string m_newKey;
    engine::DisplayPtr m_cover;
    engine::DisplayPtr m_oldSilhouette;
    engine::DisplayPtr m_newSilhouette;
    std::shared_ptr<engine::Rect> m_beam;
    engine::ListenerId m_beamListener = 0;
    double m_beamLastMs = 0.0;
    bool m_newShown = false;
    bool m_particlesOn = false;
    double m_particleInterval = 100.0;
    float m_particleReach = 0.0f;
    double m_flickerEndMs = 0.0;
};

} // namespace game
