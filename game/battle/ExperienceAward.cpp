/*
 * Runs an award as a chain in which each callback starts the next stage: slide-in, nextStep once
 * per bar unit, a hold, then finish. ExpBar does the arithmetic, while the slot's experience is
 * written at the start and again at each level-up. The delays and transitions carry the token of
 * m_scope, so renewing that scope is what cuts off a chain still under way.
 */
#include "game/battle/ExperienceAward.hpp"

#include "game/Game.hpp"
#include "game/battle/HomeAccess.hpp"
#include "game/battle/StageOf.hpp"
#include "game/home/ActiveSlot.hpp"

namespace game {

namespace {

constexpr float kPanelX = 320.0f;
constexpr float kPanelY = 480.0f;
constexpr float kFillTop = 400.0f;
constexpr float kOffstage = 1000.0f;

} // namespace

void ExperienceAward::addExpForStage(std::string_view label)
{
    auto& slot = home_access::slot(m_game);
    // Raised before anything else, so a caller that starts polling right after this call already
    // finds the award running.
    home_access::flags(m_game).isEXP = true;
    const double need = expNeedByStage(getStageOf(slot.creatureKey()));
    const double oldExp = slot.numberOf(expKeys, 0);
    double gain = 0;
    if (const auto range = expGainByStage(label)) {
        // Both ends of the range can be drawn. An unknown label keeps the gain at 0 and still runs
        // the whole panel, so waiting callers are released in the usual way.
        gain = std::uniform_int_distribution<int>(range->first, range->second)(m_game.random);
    } else {
        m_game.print("no experience gain for \"" + std::string(label) + "\"");
    }
    // The undivided sum is saved first; a level-up later replaces it with the part that belongs to
    // the new level. From 800 plus 500 with a need of 1000, the slot holds 1300 and then 300.
    slot.set(expKeys, oldExp + gain);

    // A second award while one runs starts over on a fresh panel.
    m_scope.renew();
    if (m_panel) {
        m_panel->removeSelf();
    }
    m_bar.emplace(oldExp, gain, need);
    buildPanel(slot.level());
    m_game.engine.transitions().to(m_panel, {.time = slideInMs,
                                             .x = 0.0f,
                                             .onComplete =
                                                 [this] {
                                                     redrawFill();
                                                     nextStep();
                                                 },
                                             .scope = m_scope.token()});
}

// Builds the panel off to the side at its final layout, so sliding the group to x 0 brings
// everything into place. The fill starts as a line of no length until redrawFill stretches it.
void ExperienceAward::buildPanel(int level)
{
    auto& display = m_game.engine.display();
    m_panel = display.newGroup(nullptr);
    m_panel->name = "expPanel";
    m_panel->x = kOffstage;
    auto cover = display.newRect(m_panel.get(), kPanelX, kPanelY, 896, 1344);
    cover->setFillColor(0, 0, 0);
    m_fill = display.newLine(m_panel.get(), kPanelX, kFillTop, kPanelX, kFillTop);
    m_fill->name = "expFill";
    m_fill->strokeWidth = 50;
    m_fill->setStrokeColor(1, 1, 1);
    m_frame = display.newImageRect(m_panel.get(), "MISCimages/expBar.png", 499, 89);
    m_frame->name = "expBar";
    m_frame->x = kPanelX;
    m_frame->y = kPanelY;
    m_frame->rotation = 90;
    m_levelText =
        display.newText(m_panel.get(), "lv " + std::to_string(level), 420, kPanelY, home_access::fontName(m_game), 50);
    m_levelText->name = "expLevelText";
    m_levelText->rotation = 90;
}

void ExperienceAward::redrawFill()
{
    // Only the vertical part follows the fill, because the bar stands upright on the panel. Frame
    // and level text are then raised again so that the thick line stays beneath them.
    m_fill->setEndPoint({0.0f, static_cast<float>(m_bar->fill())});
    m_frame->toFront();
    m_levelText->toFront();
}

void ExperienceAward::nextStep()
{
    switch (m_bar->step()) {
    case ExpBar::Step::Filled:
        redrawFill();
        break;
    case ExpBar::Step::LevelUp: {
        auto& slot = home_access::slot(m_game);
        const int level = slot.level() + 1;
        slot.set(levelKeys, level);
        m_levelText->setText("lv " + std::to_string(level));
        home_access::setIfLevelUp(m_game, true);
        // step has already taken the used units off the gain, so carriedExp is the remainder here.
        // Calling it before the step would still count the units that filled this bar.
        slot.set(expKeys, m_bar->carriedExp());
        redrawFill();
        break;
    }
    case ExpBar::Step::Complete:
        m_game.engine.timers().performWithDelay(
            holdMs, [this] { finish(); }, 1, m_scope.token());
        // Returning skips the timer below, which ends the one-unit chain; the hold timer is then
        // the only thing left to run.
        return;
    }
    // One bar unit a frame: a 1 ms timer fires on the next frame.
    m_game.engine.timers().performWithDelay(
        1, [this] { nextStep(); }, 1, m_scope.token());
}

void ExperienceAward::finish()
{
    auto& display = m_game.engine.display();
    // The blackout is not a child of the panel, so it stays in place while the panel slides away.
    auto blackout = display.newRect(nullptr, display.contentWidth * 0.5f, display.contentHeight * 0.4f, 1920, 2880);
    blackout->name = "expCover";
    blackout->setFillColor(0, 0, 0);
    m_game.engine.transitions().to(m_panel, {.time = slideOutMs,
                                             .x = kOffstage,
                                             .onComplete =
                                                 [this, blackout] {
                                                     blackout->removeSelf();
                                                     m_panel->removeSelf();
                                                     m_panel.reset();
                                                     m_fill.reset();
                                                     m_frame.reset();
                                                     m_levelText.reset();
                                                     m_bar.reset();
                                                     // Cleared last, after the panel and bar are gone,
                                                     // because waiting code such as FightEnd::win goes on
                                                     // as soon as it sees this flag fall.
                                                     home_access::flags(m_game).isEXP = false;
                                                 },
                                             .scope = m_scope.token()});
}

} // namespace game
