/*
 * Runs the first start of the game, from a tunnel of light bars through the choice of a starter
 * creature to the first home screen. Each bar starts the next by timer, and the last one to finish
 * opens the pick: a sideways scroll view of playing sprites, a prompt and a moving hand as a hint.
 * A tap on a sprite leads to pickRow, which stores the choice in the slot and then swaps the pick
 * for the home screen behind a full light. The steps are chained by timers and completion
 * callbacks, so the state between them lives in the members.
 */
#include "game/home/FirstRunFlow.hpp"

#include "engine/ui/ScrollView.hpp"
#include "game/Game.hpp"
#include "game/home/StarterRows.hpp"
#include "game/sheets/StartChoiceSheets.hpp"

#include <cmath>

namespace game {

namespace {

constexpr float kCentreX = engine::Display::contentWidth / 2;
constexpr float kCentreY = engine::Display::contentHeight / 2;

// Light bars.
constexpr float kBarWidth = 594.0f;
constexpr float kBarHeight = 104.0f;
constexpr float kBarStartY = 1200.0f;
constexpr float kBarScale = 0.8f;
constexpr double kBarFlightMs = 10000.0;
constexpr float kBarEndY = 300.0f;
constexpr float kBarEndScale = 0.01f;
constexpr double kBarLifeMs = 5000.0;
constexpr double kNextBarMs = 150.0;

// The pick.
constexpr float kArrowWidth = 223.0f;
constexpr float kArrowHeight = 61.0f;
constexpr float kHandWidth = 68.0f;
constexpr float kHandHeight = 81.0f;
constexpr float kHintY = kCentreY - 100.0f;
constexpr float kHintScale = 1.2f;
constexpr double kHandMoveMs = 1000.0;
constexpr float kRowSpacing = 640.0f;
constexpr float kRowY = 480.0f;
constexpr float kLabelY = 780.0f;
// Measured on each axis separately: a finger moved by 4 on both axes still counts as a tap, while
// 6 on one axis becomes a scroll.
constexpr float kDragHandOver = 5.0f;
constexpr float kPromptX = 960.0f;
constexpr float kPromptY = 960.0f;
constexpr float kPromptEndX = 325.0f;
constexpr float kPromptSize = 28.0f;
constexpr float kPromptMaxWidth = 625.0f;
constexpr float kLabelSize = 40.0f;
constexpr double kSlideInMs = 1000.0;
constexpr double kHintDelayMs = 2000.0;
constexpr int kPromptString = 90;
constexpr const char* kGenericPrompt = "Tap A Monster To Start";

// The light over the first build.
constexpr float kLightSize = 329.0f;
constexpr float kLightStartScale = 6.1f;
constexpr float kLightScale = 6.0f;
constexpr double kLightFadeMs = 1000.0;
constexpr double kLightHoldMs = 500.0;

constexpr int kStarterLevel = 5;
constexpr int kChosenLineEntry = 16;

float rowX(int row)
{
    // Row 1 stands in the centre of the screen, row 2 lies 640 to the right of it and row 3 1280,
    // so the later rows are reached by scrolling.
    return kCentreX + kRowSpacing * static_cast<float>(row - 1);
}

} // namespace

std::shared_ptr<engine::Image> FirstRunFlow::newLightBar()
{
    auto bar = m_game.engine.display().newImageRect(nullptr, "MISCimages/lightBar.png", kBarWidth, kBarHeight);
    bar->name = "lightBar";
    return bar;
}

void FirstRunFlow::lightBarIntro()
{
    auto& engine = m_game.engine;
    // Counted at the start of a bar, while lightBarsDone is counted at its end. The chain stops on
    // the first count and the pick opens on the second, about 5000 ms after the last bar has
    // started.
    lightBarsStarted += 1;
    auto bar = newLightBar();
    bar->x = kCentreX;
    bar->y = kBarStartY;
    bar->xScale = kBarScale;
    bar->yScale = kBarScale;
    auto flight = engine.transitions().to(bar, {.time = kBarFlightMs,
                                                .easing = engine::easing::outExpo,
                                                .y = kBarEndY,
                                                .xScale = kBarEndScale,
                                                .yScale = kBarEndScale,
                                                .scope = m_scope.token()});
    engine.timers().performWithDelay(
        kBarLifeMs,
        [this, bar, flight]() mutable {
            // Taken away halfway, when it has all but reached the distance.
            flight.cancel();
            // The flight is cancelled first because it still has 5000 of its 10000 ms to run and
            // would go on moving a removed bar.
            bar->removeSelf();
            lightBarsDone += 1;
            // Bars overlap, as a new one starts every 150 ms while each lives 5000 ms. Testing for
            // the exact count lets only the last bar open the pick.
            if (lightBarsDone == lightBarCount) {
                showCreaturePick();
            }
        },
        1, m_scope.token());
    engine.timers().performWithDelay(
        kNextBarMs,
        [this] {
            if (lightBarsStarted < lightBarCount) {
                lightBarIntro();
            }
        },
        1, m_scope.token());
}

void FirstRunFlow::removeHint()
{
    // The pointers stay set after the removal, and animatePickHint and moveHand end the hint by
    // testing isRemoved. They are null before the pick is shown, hence the checks.
    if (m_arrow) {
        m_arrow->removeSelf();
    }
    if (m_hand) {
        m_hand->removeSelf();
    }
}

void FirstRunFlow::showCreaturePick()
{
    auto& engine = m_game.engine;
    auto& display = engine.display();

    m_arrow = display.newImageRect(nullptr, "MISCimages/arrow.png", kArrowWidth, kArrowHeight);
    m_arrow->name = "pickArrow";
    m_arrow->x = kCentreX;
    m_arrow->y = kHintY;
    m_hand = display.newImageRect(nullptr, "MISCimages/hand.png", kHandWidth, kHandHeight);
    m_hand->name = "pickHand";
    m_hand->x = m_arrow->x + kArrowWidth / 2;
    m_hand->y = kHintY;
    // Hidden behind the start background until the hint starts.
    for (const auto& hint : {m_arrow, m_hand}) {
        hint->toBack();
        hint->xScale = kHintScale;
        hint->yScale = kHintScale;
    }

    engine::ScrollViewOptions options;
    options.x = kCentreX;
    options.y = kCentreY;
    options.width = engine::Display::contentWidth;
    options.height = engine::Display::contentHeight;
    options.verticalScrollDisabled = true;
    options.isBounceEnabled = true;
    options.name = "creaturePick";
    options.listener = [this](const engine::ScrollEvent& e) {
        if (e.phase == engine::ScrollPhase::Ended) {
            // The first finished scroll shows that the player has understood, so the hint goes. If
            // that happens before the hint has started, animatePickHint finds its images removed
            // and does nothing.
            removeHint();
        }
    };
    m_pickView = engine::ScrollView::create(engine, options);

    const auto pickOptions = startChoiceSheetOptions();
    const auto sequences = CreatureSprites::toSequenceData(startChoiceSequence());
    const auto& rows = starterRows();
    for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
        const auto& starter = rows[static_cast<std::size_t>(row - 1)];
        // Options and starter rows are paired by position, so both lists must keep the same order.
        // With fewer options than rows, at() throws.
        const auto& sheetOptions = pickOptions.at(static_cast<std::size_t>(row - 1));
        auto sheet = m_game.home.sprites.imageSheet(std::string(starter.image), sheetOptions);
        auto sprite = display.newSprite(nullptr, sheet, sequences);
        sprite->name = "starter" + std::to_string(row);
        sprite->x = rowX(row);
        sprite->y = kRowY;
        sprite->xScale = starter.scale;
        sprite->yScale = starter.scale;
        sprite->setSequence("standing");
        sprite->play();
        m_pickView->insert(sprite);
        // The listener belongs to a sprite inside the view, so a strong pointer to the view could
        // make the two keep each other alive.
        std::weak_ptr<engine::ScrollView> weakView = m_pickView;
        sprite->addTouchListener([this, row, weakView](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Moved &&
                (std::fabs(e.x - e.xStart) > kDragHandOver || std::fabs(e.y - e.yStart) > kDragHandOver)) {
                if (auto view = weakView.lock()) {
                    view->takeFocus(e);
                }
            } else if (e.phase == engine::TouchPhase::Ended) {
                pickRow(row);
            }
            return true;
        });
    }

    m_prompt = display.newText(nullptr, std::string(m_game.strings(kPromptString)), kPromptX, kPromptY,
                               m_game.home.fontName, kPromptSize);
    m_prompt->name = "pickPrompt";
    if (m_prompt->width > engine::Display::contentWidth) {
        // The scale brings a text that is too wide to 625 units: one of 1250 would get 0.5. Both
        // axes take the same factor to keep the letters in proportion.
        const float fit = kPromptMaxWidth / m_prompt->width;
        m_prompt->xScale = fit;
        m_prompt->yScale = fit;
    }
    m_prompt->setText(m_game.isAndroid() ? std::string(m_game.strings(kPromptString)) : kGenericPrompt);

    if (m_game.isAndroid()) {
        for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
            auto label = display.newText(nullptr, std::string(rows[static_cast<std::size_t>(row - 1)].label), rowX(row),
                                         kLabelY, m_game.home.fontName, kLabelSize);
            label->name = "starterLabel" + std::to_string(row);
            // Labels go into the scroll view at the x of their sprite, so they move along with it;
            // the prompt stays outside and keeps its place during a scroll.
            m_pickView->insert(label);
        }
    }

    // The first creature comes in from the right with the prompt.
    if (auto view = m_pickView->view()) {
        // The resting place is read before the shift, so the slide ends wherever the scroll view
        // had put its content.
        const float restX = view->x;
        view->x = restX + engine::Display::contentWidth;
        engine.transitions().to(view, {.time = kSlideInMs, .x = restX, .scope = m_scope.token()});
    }
    engine.transitions().to(m_prompt, {.time = kSlideInMs, .x = kPromptEndX, .scope = m_scope.token()});
    // At 2000 ms the slide of 1000 ms has been over for a second, so the hint does not compete
    // with it.
    engine.timers().performWithDelay(
        kHintDelayMs, [this] { animatePickHint(); }, 1, m_scope.token());
}

void FirstRunFlow::animatePickHint()
{
    if (!m_arrow || !m_hand || m_arrow->isRemoved() || m_hand->isRemoved()) {
        return;
    }
    // Brought to the front again on each round of the hint, since both images were first placed at
    // the very back.
    m_arrow->toFront();
    m_hand->toFront();
    moveHand(true);
}

void FirstRunFlow::moveHand(bool toLeftEnd)
{
    if (!m_arrow || !m_hand || m_arrow->isRemoved() || m_hand->isRemoved()) {
        return;
    }
    // Uses the scaled width: 223 * 1.2 / 2 is 133.8, so the hand swings that far to either side of
    // the arrow's centre.
    const float halfArrow = kArrowWidth * m_arrow->xScale / 2;
    const float target = toLeftEnd ? m_arrow->x - halfArrow : m_arrow->x + halfArrow;
    m_game.engine.transitions().to(m_hand, {.time = kHandMoveMs,
                                            .x = target,
                                            .onComplete =
                                                [this, toLeftEnd] {
                                                    if (toLeftEnd) {
                                                        moveHand(false);
                                                    } else {
                                                        // Left and right take 1000 ms each, after which the
                                                        // round starts anew. The loop has no counter and
                                                        // ends when the arrow or the hand is removed.
                                                        animatePickHint();
                                                    }
                                                },
                                            .scope = m_scope.token()});
}

void FirstRunFlow::pickRow(int row)
{
    const auto& rows = starterRows();
    if (m_picked || row < 1 || row > static_cast<int>(rows.size())) {
        return; // one pick per flow: a second tap while the light comes in does nothing
    }
    // Set before anything else happens, because the sprites can still be tapped during the 1000 ms
    // in which the light comes in.
    m_picked = true;
    const auto& starter = rows[static_cast<std::size_t>(row - 1)];
    removeHint();

    auto& home = m_game.home;
    // Creature, level and line are stored before the light starts, so they are in place when
    // buildHomeScreen runs at the end of the fade.
    home.slot.setCreatureKey(starter.creature);
    home.slot.set(levelKeys, kStarterLevel);
    m_game.flagStore.setNewNewSaveArray(kChosenLineEntry, std::string(starter.line));
    m_game.print("startGlimmet line = " + std::string(starter.line));

    auto& engine = m_game.engine;
    m_light = engine.display().newImageRect(nullptr, "MISCimages/zentivolveLight.png", kLightSize, kLightSize);
    m_light->name = "pickLight";
    m_light->x = kCentreX;
    m_light->y = kCentreY;
    m_light->xScale = kLightStartScale;
    m_light->yScale = kLightStartScale;
    m_light->alpha = 0.0f;
    engine.transitions().to(
        m_light,
        {.time = kLightFadeMs, .xScale = kLightScale, .yScale = kLightScale, .alpha = 1.0f, .onComplete = [this] {
             // From here the light is fully opaque and covers the swap: the prompt, the pick and
             // the start background go, and then the home screen is built.
             if (m_prompt) {
                 m_prompt->removeSelf();
             }
             if (m_pickView) {
                 m_pickView->removeSelf();
             }
             // Taken by reference, so the reset clears the pointer held by startUp and not a copy.
             if (auto& boot = m_game.startUp.bootBackground) {
                 boot->removeSelf();
                 boot.reset();
             }
             m_game.home.buildHomeScreen();
             // The home screen's objects are newer and would lie above the light, so it is raised
             // again before it fades.
             m_light->toFront();
             m_game.engine.timers().performWithDelay(kLightHoldMs, [this] {
                 m_game.engine.transitions().to(m_light, {.time = kLightFadeMs, .alpha = 0.0f, .onComplete = [this] {
                                                              m_light->removeSelf();
                                                              // The members are released last, 2500 ms after the
                                                              // tap: 1000 in, 500 held and 1000 out.
                                                              m_light.reset();
                                                              m_pickView.reset();
                                                              m_prompt.reset();
                                                          }});
             });
         }});
}

} // namespace game
