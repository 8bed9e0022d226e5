#pragma once

#include "engine/anim/Timers.hpp"
#include "engine/anim/Transitions.hpp"
#include "engine/core/ListenerId.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/input/Events.hpp"
#include "game/care/FeedingRules.hpp"

#include <memory>
#include <string>

namespace game {

class Care;
class Game;
struct HomeState;

// The food button's menu of an apple and a pizza, and the meal that follows a choice.
class FoodMenu final {
  public:
    static constexpr double foodSlideTime = 100.0;
    static constexpr float slideOffset = 600.0f;
    static constexpr double mealMs = 4000.0;

    FoodMenu(Game& game, Care& care) : m_game(game), m_care(care) {}

    bool onFoodButtonTouch(const engine::TouchEvent& event);
    void openFoodMenu();
    void closeFoodMenu();
    void feedPet();
    // The food being eaten, to the left of the creature, playing its sequence.
    std::shared_ptr<engine::Sprite> newFoodSprite(const std::string& sheet, const std::string& options,
                                                  const std::string& sequences, float scale,
                                                  const std::string& sequence);
    // Each build starts with no food chosen and the menu closed. The menu's objects are
    // home-screen handles (foodGroup, foodMenu, foodState) and go with the home screen.
    void reset();

    std::string chosenFood = "nothing";
    bool isFoodMenuOpen = false;
    bool isFoodMenuSliding = false;

  private:
    [[nodiscard]] HomeState& state() const;
    bool onFoodTouch(const engine::TouchEvent& event, Food food);
    void buildMenu();
    void removeMenu();
    void detachFoodHandlers();
    void eat(const FeedingOutcome& outcome, Food food);
    void endMeal(bool makesSick);
    void refuseApple();
    Game& m_game;
    Care& m_care;
    engine::ListenerId m_appleListener = 0;
    engine::ListenerId m_pizzaListener = 0;
    engine::TimerHandle m_meal;
};

} // namespace game
