#pragma once

#include "engine/anim/Timers.hpp"
#include "engine/core/ListenerId.hpp"
#include "engine/core/Scope.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Text.hpp"
#include "engine/input/Events.hpp"
#include "game/home/ActiveSlot.hpp"
#include "game/home/CreatureCatalogue.hpp"
#include "game/home/CreatureSprites.hpp"
#include "game/home/FirstRunFlow.hpp"
#include "game/home/GrowthRules.hpp"
#include "game/home/HomeHooks.hpp"
#include "game/home/HomeState.hpp"
#include "game/home/IdleWalk.hpp"

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

class Game;

// The game start and the home screen: the run-long tables and handles, the state each
// build declares anew (`state`), the build and the teardown, and the helpers every other
// subsystem draws and grows the creature with.
class HomeScreen final {
  private:
    Game& m_game;

  public:
    explicit HomeScreen(Game& game);
    HomeScreen(const HomeScreen&) = delete;
    HomeScreen& operator=(const HomeScreen&) = delete;

    // The game start: called once per run by the splash.
    void launchGame();
    // The back key is swallowed on Android; every other key goes on to the system.
    bool onKeyEvent(const engine::KeyEvent& event);

    // The game body: declares `state` anew and builds the home screen.
    void buildHomeScreen();
    // The teardown before the world adventure opens.
    void clearHomeScreen();
    [[nodiscard]] bool isBuilt() const { return m_built; }
    // The lifetime of the home screen now standing: it ends at the teardown and when the
    // next build starts. Waits that belong to the home screen register under it.
    [[nodiscard]] engine::ScopeToken scope() const { return m_scope.token(); }

    // Background and button colours.
    void setBackground(std::string_view path);
    std::shared_ptr<engine::Image> newBackground();
    void setButtonColor(int index);
    [[nodiscard]] nlohmann::json getButtonColor() const;
    std::shared_ptr<engine::Image> newStatsButton(int index);
    std::shared_ptr<engine::Image> newFoodButton(int index);
    std::shared_ptr<engine::Image> newCleanButton(int index);
    std::shared_ptr<engine::Image> newMedicalButton(int index);
    std::shared_ptr<engine::Image> newBattleButton(int index);
    // Lays the five buttons of a set over the home buttons (which keep the touches).
    void recolourButtons(int index);

    // A one-button alert titled "KORVEX"; nothing waits for its answer.
    void showInfoAlert(const std::string& message);

    // Egg and level-up flags.
    void updateEggFlag();
    void setIsEgg(bool egg) { state.flags.isEgg = egg; }
    [[nodiscard]] bool getIsEgg() const { return state.flags.isEgg; }
    void setIfLevelUp(bool levelUp) { state.flags.levelUpFlag = levelUp; }
    [[nodiscard]] bool getIfLevelUp() const { return state.flags.levelUpFlag; }

    // Shorthands for the helpers below.
    void returnToIdle() { idle.returnToIdle(); }
    void drawPoops() { idle.drawPoops(); }
    std::shared_ptr<engine::Sprite> newPoopSprite(float x, float y) { return idle.newPoopSprite(x, y); }
    std::shared_ptr<engine::Sprite> newPetSprite(float x, float y, float xScale, float yScale)
    {
        return sprites.newPetSprite(x, y, xScale, yScale);
    }
    std::shared_ptr<engine::Sprite> newCreatureSprite(std::string_view key, float x, float y, float xScale,
                                                      float yScale)
    {
        return sprites.newCreatureSprite(key, x, y, xScale, yScale);
    }
    void updateStats() { growth.updateStats(); }
    void setNewGlimmet() { growth.setNewGlimmet(); }
    void hatchEgg() { growth.hatchEgg(); }

    // Layout look-ups with the values a key without an entry is drawn with.
    [[nodiscard]] float homeYOf(std::string_view key) const;
    [[nodiscard]] float creatureScaleOf(std::string_view key) const;

    // Run-long state of the game start.
    std::string fontName;
    std::shared_ptr<engine::Sprite> petSprite;
    engine::GroupPtr actionButtons;
    std::shared_ptr<engine::Image> statsButtonTouch;
    std::shared_ptr<engine::Image> foodButtonTouch;
    std::shared_ptr<engine::Image> cleanButtonTouch;
    std::shared_ptr<engine::Image> medicalButtonTouch;
    std::shared_ptr<engine::Image> battleButtonTouch;
    std::shared_ptr<engine::Image> recolouredStatsButton;
    std::shared_ptr<engine::Image> recolouredFoodButton;
    std::shared_ptr<engine::Image> recolouredCleanButton;
    std::shared_ptr<engine::Image> recolouredMedicalButton;
    std::shared_ptr<engine::Image> recolouredBattleButton;
    engine::TimerHandle careTimer;
    // Refilled by every build; the same contents every time.
    CreatureCatalogue catalogue;

    // What every build declares anew.
    HomeState state;
    // The build's statements owned by other subsystems.
    HomeHooks hooks;

    ActiveSlot slot;
    CreatureSprites sprites;
    GrowthRules growth;
    IdleWalk idle;
    FirstRunFlow firstRun;

  private:
    void refillCatalogue();
    void buildButtonBar();
    // Builds the five buttons of a set into the handles, names them and puts them in the bar.
    void insertButtonSet(int set, const std::array<std::shared_ptr<engine::Image>*, 5>& handles,
                         const std::array<std::string_view, 5>& names);
    void removeRecolouredButtons();
    void removeStatsCard();
    void removeFood();
    engine::Scope m_scope;
    engine::ListenerId m_keyListener = 0;
    bool m_launched = false;
    bool m_built = false;
};

} // namespace game
