#pragma once

#include "game/battle/AdvertNotice.hpp"
#include "game/battle/BattleRandom.hpp"
#include "game/battle/EggHatch.hpp"
#include "game/battle/EvolutionScene.hpp"
#include "game/battle/ExperienceAward.hpp"
#include "game/battle/HomePositions.hpp"
#include "game/battle/OfflineBattle.hpp"
#include "game/battle/StageOf.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Game;

// Growth, evolution and battles: what other subsystems call to grow the creature (stage,
// experience award, evolution gate and scene, egg hatch), the advert notice, and the
// offline battle with its end. Made once per run; its hooks into the home-screen build are
// set when it is made.
class Battle final {
  public:
    explicit Battle(Game& game);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // Sets this subsystem's statements of the home-screen build.
    void installHomeHooks();

    // Stage of any creature key, and of the active creature.
    [[nodiscard]] static std::optional<std::string_view> stageOf(std::string_view key) { return getStageOf(key); }
    [[nodiscard]] std::optional<std::string_view> getPetStage() const;

    // The experience award with its panel; sets isEXP until the panel has gone.
    void addExpForStage(std::string_view label) { award.addExpForStage(label); }
    // The evolution gate for the active slot, read now.
    [[nodiscard]] bool canEvolve() const;
    // The evolution scene. The fight argument only travels to the battle end, which takes none.
    void zentivolve(std::optional<std::string> targetKey = std::nullopt, bool noFightEnd = false, bool rotated = false,
                    [[maybe_unused]] bool fightArg = false)
    {
        evolution.zentivolve(std::move(targetKey), noFightEnd, rotated);
    }
    void startEggHatch() { egg.startEggHatch(); }
    void returnHighestLevel() { advert.returnHighestLevel(); }
    void saveHomePositions();

    // The offline fight's entry (the activity menu's "BATTLE").
    bool enterOfflineBattle() { return offline.enterOfflineBattle(); }
    [[nodiscard]] const std::string& getOppGlimmetName() const { return oppGlimmetName; }

    // The end of the battle under way; each battle sets its own when it starts.
    std::function<void()> fightFinished;
    void runFightFinished()
    {
        if (fightFinished) {
            fightFinished();
        }
    }

    // Game-wide battle state.
    std::string oppGlimmetName;
    std::string whoGoes = "ally";
    HomePositions positions;
    BattleRandom random;

    ExperienceAward award;
    EvolutionScene evolution;
    EggHatch egg;
    AdvertNotice advert;
    OfflineBattle offline;

  private:
    Game& m_game;
};

} // namespace game
