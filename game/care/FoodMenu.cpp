/*
 * Runs feeding from the food button to the end of the meal. The button slides the menu in or out;
 * a touched food closes the menu and at once starts feedPet(), which asks feedingOutcome() for the
 * result and goes on to eat() or refuseApple(). Opening pauses the care timer and the walk, and
 * the closing slide, endMeal() and refuseApple() give them back between them. The images and
 * slides live in the home state, while this class holds the listener ids and the open and sliding
 * flags.
 */
#include "game/care/FoodMenu.hpp"

#include "engine/display/Display.hpp"
#include "game/care/Care.hpp"
#include "game/care/CareAccess.hpp"
#include "game/care/CarePlacement.hpp"

#include <cmath>
#include <utility>

namespace game {

using namespace care_access;

namespace {
// Value-store entries of the apple and pizza stocks that the world's food marts fill.
constexpr int appleStockEntry = 22;
constexpr int pizzaStockEntry = 23;

constexpr float panelScale = 1.6f;
constexpr float itemOffsetX = 95.0f; // the two item frames, either side of the panel's middle
constexpr float itemY = 15.0f;
constexpr float labelY = -80.0f;

// How a food looks while it is eaten: the sheet image, the catalogue names of its cut and sequence
// data, the scale, and the sequence to play.
struct FoodLook {
    const char* sheet;
    const char* options;
    const char* sequences;
    float scale;
    const char* sequence;
};
constexpr FoodLook appleLook{"food/appleSprite.png", "appleSpriteOptions", "appleSequenceData", 0.8f, "apple"};
constexpr FoodLook pizzaLook{"food/pizzaSprite.png", "pizzaSpriteOptions", "pizzaSequenceData", 1.5f, "pizza"};
} // namespace

HomeState& FoodMenu::state() const
{
    return homeState(m_game);
}

// Resets this class's own fields alone: the listener ids are dropped without a removeListener()
// call, and the home state's images are left as they are.
void FoodMenu::reset()
{
    chosenFood = "nothing";
    isFoodMenuOpen = false;
    isFoodMenuSliding = false;
    m_appleListener = 0;
    m_pizzaListener = 0;
}

bool FoodMenu::onFoodButtonTouch(const engine::TouchEvent& event)
{
    if (!touchEnds(m_game, event)) {
        return true;
    }
    auto& f = flags(m_game);
    // isFeeding is not tested, because it is true while the menu is open and this button must
    // still be able to close it. isFoodMenuSliding holds off a second touch until the slide has
    // ended.
    if (f.isMenuOpen || isFoodMenuSliding || f.isEating || f.isStatsShown || f.isCleaning || f.isActivityRunning ||
        f.isHealing || f.isEgg) {
        return true;
    }
    if (f.isSick || f.isHurt) {
        m_care.refuseAction();
    } else if (!isFoodMenuOpen) {
        openFoodMenu();
        auto& food = state().foodState;
        m_appleListener =
            food.apple->addTouchListener([this](const engine::TouchEvent& e) { return onFoodTouch(e, Food::apple); });
        m_pizzaListener =
            food.pizza->addTouchListener([this](const engine::TouchEvent& e) { return onFoodTouch(e, Food::pizza); });
    } else {
        closeFoodMenu();
        // Closing without a choice starts no meal, so there is no endMeal() to clear this flag
        // later.
        f.isFeeding = false;
        m_care.resumeCareTimer();
        detachFoodHandlers();
    }
    return true;
}

// The images stay on screen while the menu slides out, so without this a food could still be
// chosen after the button had closed the menu.
void FoodMenu::detachFoodHandlers()
{
    auto& food = state().foodState;
    // The pairs hold pointers so that the loop zeroes the members themselves and not copies of
    // them.
    for (auto [image, listener] :
         {std::pair{&food.apple, &m_appleListener}, std::pair{&food.pizza, &m_pizzaListener}}) {
        if (*image && *listener != 0) {
            (*image)->removeListener(*listener);
        }
        *listener = 0;
    }
}

bool FoodMenu::onFoodTouch(const engine::TouchEvent& event, Food food)
{
    if (!touchEnds(m_game, event)) {
        return true;
    }
    chosenFood = food == Food::apple ? "apple" : "pizza";
    // Only the touched food lets go at once; the other keeps its handler until the menu goes.
    auto& foodState = state().foodState;
    auto& image = food == Food::apple ? foodState.apple : foodState.pizza;
    auto& listener = food == Food::apple ? m_appleListener : m_pizzaListener;
    if (image && listener != 0) {
        image->removeListener(listener);
    }
    listener = 0;
    // This only starts the slide, so feedPet() runs while the menu is still leaving. feedPet()
    // reads chosenFood, which therefore has to be set by now.
    closeFoodMenu();
    feedPet();
    return true;
}

void FoodMenu::openFoodMenu()
{
    m_care.pauseCareTimer();
    auto& f = flags(m_game);
    f.isWalkAllowed = false;
    f.isWalking = true;
    stopWalk(m_game);
    f.isWalkPaused = true;
    if (const auto pet = petSprite(m_game)) {
        play(pet, "standing");
        // Drops a mirrored scale but keeps the size: -1.5 becomes 1.5.
        pet->xScale = std::abs(pet->xScale);
        placeAtHome(m_game, *pet);
    }
    isFoodMenuOpen = true;
    f.isFeeding = true;
    auto& st = state();
    // A slide-out held from the last closing is stopped, and its menu removed, before a new group
    // takes over the same handles.
    st.foodState.tran2.cancel();
    removeMenu();
    buildMenu();
    st.foodGroup->x = slideOffset;
    isFoodMenuSliding = true;
    st.foodState.tran1 = m_game.engine.transitions().to(st.foodGroup, {.time = foodSlideTime,
                                                                       .x = 0.0f,
                                                                       .onComplete =
                                                                           [this] {
                                                                               isFoodMenuSliding = false;
                                                                               // Fetched again when the slide ends, since the
                                                                               // sprite seen at the start may have been replaced or
                                                                               // removed by then.
                                                                               if (const auto pet = petSprite(m_game)) {
                                                                                   placeAtHome(m_game, *pet);
                                                                               }
                                                                           },
                                                                       .scope = m_care.screenToken()});
}

void FoodMenu::buildMenu()
{
    auto& display = m_game.engine.display();
    const auto& font = fontName(m_game);
    auto& st = state();
    st.foodGroup = display.newGroup(nullptr);
    st.foodGroup->name = "foodGroup";

    auto panel = display.newGroup(st.foodGroup.get());
    panel->name = "foodMenu";
    panel->x = engine::Display::contentWidth / 2;
    panel->y = engine::Display::contentHeight / 2;
    panel->xScale = panel->yScale = panelScale;
    st.foodMenu = panel;
    display.newRect(panel.get(), 0, 0, 382, 236)->setFillColor(0, 0, 0);
    auto face = display.newRect(panel.get(), 0, 0, 382, 210);
    face->setFillColor(1, 1, 1);
    face->setStrokeColor(1, 0, 0);
    face->strokeWidth = 3;
    // Side -1 is the left and 1 the right; labels 1 and 2 have to match the apple and pizza placed
    // on those sides below.
    for (const auto& [side, label] : {std::pair{-1.0f, 1}, std::pair{1.0f, 2}}) {
        auto frame = display.newRoundedRect(panel.get(), side * itemOffsetX, itemY, 140, 140, 12);
        frame->fill = engine::Paint::none();
        frame->setStrokeColor(0.55f, 0.8f, 1.0f);
        frame->strokeWidth = 3;
        auto text =
            display.newText(panel.get(), std::string(m_game.strings(label)), side * itemOffsetX, labelY, font, 24);
        text->setFillColor(0, 0, 0);
    }

    // The foods hang in foodGroup and not in the scaled panel, so the panel's scale is applied by
    // hand: 15 * 1.6 = 24 below the middle, and 95 * 1.6 = 152 to either side.
    const float itemScreenY = engine::Display::contentHeight / 2 + itemY * panelScale;
    const auto addItem = [&](const char* path, float w, float h, float side, float scale, const char* name) {
        auto image = display.newImageRect(st.foodGroup.get(), path, w, h);
        image->name = name;
        image->x = engine::Display::contentWidth / 2 + side * itemOffsetX * panelScale;
        image->y = itemScreenY;
        image->xScale = image->yScale = scale;
        return image;
    };
    st.foodState.apple = addItem("food/apple.png", 100, 112, -1.0f, 1.7f, "apple");
    st.foodState.pizza = addItem("food/pizza.png", 180, 171, 1.0f, 1.2f, "pizza");

    // The stocks are first written here, as 0; feeding never spends them.
    for (const int entry : {appleStockEntry, pizzaStockEntry}) {
        // An entry that reads as false counts as never written; a stock already there is kept.
        if (m_game.valueStore.getNewSaveArray(entry) == false) {
            m_game.valueStore.setNewSaveArray(entry, 0);
        }
    }
}

void FoodMenu::removeMenu()
{
    auto& st = state();
    removeAndClear(st.foodState.apple);
    removeAndClear(st.foodState.pizza);
    removeAndClear(st.foodMenu);
    removeAndClear(st.foodGroup);
    // The ids must not outlive the images they were given for, or a later detach would use them on
    // new images.
    m_appleListener = 0;
    m_pizzaListener = 0;
}

// isFoodMenuOpen falls at once, but isFoodMenuSliding stays up until `closed` has run, so the
// button cannot build a new menu while the old one is leaving.
void FoodMenu::closeFoodMenu()
{
    isFoodMenuOpen = false;
    isFoodMenuSliding = true;
    auto& st = state();
    // A food can be touched while the menu is still sliding in; without the cancel, two
    // transitions would move the same group.
    st.foodState.tran1.cancel();
    const auto closed = [this] {
        removeMenu();
        auto& f = flags(m_game);
        f.isWalkAllowed = true;
        f.isWalking = false;
        m_care.resumeCareTimer();
        walkLeft(m_game);
        f.isWalkPaused = false;
        isFoodMenuSliding = false;
    };
    // With no group there is nothing to slide, so `closed` runs directly and the walk and the
    // sliding flag are not left held.
    if (!st.foodGroup) {
        closed();
        return;
    }
    // With delta set, x is a distance from the present position, so a menu caught halfway in moves
    // on from there.
    st.foodState.tran2 = m_game.engine.transitions().to(
        st.foodGroup,
        {.time = foodSlideTime, .x = slideOffset, .onComplete = closed, .scope = m_care.screenToken(), .delta = true});
}

void FoodMenu::feedPet()
{
    // Stays up until endMeal() or refuseApple() clears it, and the food button does nothing
    // meanwhile.
    flags(m_game).isEating = true;
    // Anything but "pizza" counts as an apple, even the starting value "nothing".
    const Food food = chosenFood == "pizza" ? Food::pizza : Food::apple;
    const auto& saves = m_care.saves;
    const auto outcome =
        feedingOutcome(food, saves.fullness(), saves.happiness(), saves.pizzasEaten(), saves.sickness());
    if (outcome.refused) {
        refuseApple();
    } else {
        eat(outcome, food);
    }
}

// Saves the outcome at the start of the meal; only the isSick flag waits for endMeal(). With
// fullness 6 and sickness 1, a pizza saves sickness 2 here and raises isSick after mealMs.
void FoodMenu::eat(const FeedingOutcome& outcome, Food food)
{
    auto& saves = m_care.saves;
    // The sickness counter is written only where the rule changes it: row 2 clears it and row 5
    // adds one, while rows 1, 3 and 4 leave it alone.
    if (outcome.row == 2) {
        saves.setSickness(outcome.sickness);
    } else if (outcome.makesSick) {
        saves.setFullness(outcome.fullness);
        saves.setSickness(outcome.sickness);
    }
    const auto& look = food == Food::apple ? appleLook : pizzaLook;
    auto sprite = newFoodSprite(look.sheet, look.options, look.sequences, look.scale, look.sequence);
    // Null when the catalogue lacks the food's data; the meal still runs and its result is still
    // saved.
    if (sprite) {
        sprite->name = "foodToEat";
    }
    state().foodState.foodToEat = sprite;
    if (const auto pet = petSprite(m_game)) {
        play(pet, "eating");
    }
    saves.setFullness(outcome.fullness);
    saves.setPizzasEaten(outcome.pizzasEaten);
    saves.setHappiness(outcome.happiness);
    m_meal = m_game.engine.timers().performWithDelay(
        mealMs, [this, makesSick = outcome.makesSick] { endMeal(makesSick); }, 1, m_care.screenToken());
}

std::shared_ptr<engine::Sprite> FoodMenu::newFoodSprite(const std::string& sheet, const std::string& options,
                                                        const std::string& sequences, float scale,
                                                        const std::string& sequence)
{
    auto& home = m_game.home;
    const auto* cut = home.catalogue.findSheetOptions(options);
    const auto* played = home.catalogue.findSequenceData(sequences);
    if (cut == nullptr || played == nullptr) {
        m_game.print("no food sheet data for " + sheet + "; the meal goes on without it");
        return nullptr;
    }
    const std::string key = m_care.saves.creatureKey();
    const auto& placement = carePlacement();
    const auto x = static_cast<float>(CarePlacement::find(placement.foodX, key).value_or(140.0));
    // The 100 is added to a listed y as well as to the default, so a creature without an entry
    // gets 720 + 100 = 820.
    const auto y = static_cast<float>(CarePlacement::find(placement.foodY, key).value_or(720.0) + 100.0);
    return home.sprites.newSheetSprite(sheet, SheetOptions{.options = *cut}, *played, x, y, scale, scale, sequence);
}

void FoodMenu::endMeal(bool makesSick)
{
    auto& f = flags(m_game);
    if (makesSick) {
        f.isSick = true;
    }
    removeAndClear(state().foodState.foodToEat);
    // Cleared before the care timer is resumed, because a tick that found isFeeding set would only
    // be put off by another 4000 ms.
    f.isFeeding = false;
    const auto pet = petSprite(m_game);
    if (pet) {
        play(pet, "standing");
    }
    f.isEating = false;
    f.isWalkAllowed = true;
    m_care.resumeCareTimer();
    walkLeft(m_game);
    f.isWalkPaused = false;
    returnToIdle(m_game);
    // Played last, so that the standing look set above does not replace the wounded one.
    if (makesSick && pet) {
        play(pet, "wounded");
    }
}

// No meal timer runs for a refused apple, so isEating and isFeeding, which endMeal() would clear,
// are cleared here. Fullness, happiness and the pizza count are not written; only the sickness
// counter changes, to the 0 that row 6 gives. The care timer comes back when the menu has finished
// sliding out.
void FoodMenu::refuseApple()
{
    m_care.saves.setSickness(0);
    auto& f = flags(m_game);
    f.isEating = false;
    f.isFeeding = false;
    f.isWalkPaused = false;
    walkLeft(m_game);
    m_care.refuseAction();
}

} // namespace game
