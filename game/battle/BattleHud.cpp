/*
 * Puts a fight's health frames, health lines and level texts on screen, redraws the lines as
 * health changes and slides everything out at the end. The objects are kept in the Fight that each
 * call receives, so the calls depend on each other: build makes the frames and texts,
 * fillHealthLines makes the lines, and drawHealth needs those lines to exist. Slides and fill
 * timers are scoped to the fight's token.
 */
#include "game/battle/BattleHud.hpp"

#include "game/Game.hpp"
#include "game/battle/BattleRules.hpp"
#include "game/battle/BattleWait.hpp"
#include "game/battle/Fight.hpp"
#include "game/battle/HomeAccess.hpp"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// At half scale and turned by 90 degrees, the 480 by 92 image covers 46 across and 240 down.
std::shared_ptr<engine::Image> newHealthFrame(engine::Display& display, float x, float y, const char* name)
{
    auto frame = display.newImageRect(nullptr, "MISCimages/healthBar.png", 480, 92);
    frame->name = name;
    frame->x = x;
    frame->y = y;
    frame->xScale = 0.5f;
    frame->yScale = 0.5f;
    frame->rotation = 90;
    return frame;
}

// Only the end point moves and its x stays 0, so the line keeps its top and grows downwards.
void drawLine(engine::Line& line, double length)
{
    line.setEndPoint({0.0f, static_cast<float>(length)});
    line.stroke = engine::Paint::solid(battle_rules::healthColor(length));
}

} // namespace

void BattleHud::build(Fight& fight)
{
    auto& display = m_game.engine.display();
    auto& transitions = m_game.engine.transitions();
    const std::string& font = home_access::fontName(m_game);
    const float t = fight.t;

    fight.allyHealthFrame = newHealthFrame(display, lineX, 1265, "allyHealthFrame");
    fight.foeHealthFrame = newHealthFrame(display, lineX, 0, "foeHealthFrame");
    fight.allyLevelText = display.newText(nullptr, "lv:" + std::to_string(fight.allyLevel), 620, 1265, font, 30);
    fight.allyLevelText->name = "allyLevelText";
    fight.allyLevelText->rotation = 90;
    fight.foeLevelText = display.newText(nullptr, "lv:" + std::to_string(fight.foeLevel), 620, -232 - t, font, 30);
    fight.foeLevelText->name = "foeLevelText";
    fight.foeLevelText->rotation = 90;

    const auto slide = [&](const engine::DisplayPtr& obj, float y) {
        transitions.to(obj, {.time = slideInMs, .y = y, .scope = fight.token()});
    };
    slide(fight.allyHealthFrame, 1000);
    slide(fight.foeHealthFrame, 35 - t);
    // A longer number shifts the two texts in opposite directions: at level 12 the offset is 20,
    // so the ally text stops at 1045 and the foe text at -12 - t.
    slide(fight.allyLevelText, 1065 - battle_rules::levelTextOffset(fight.allyLevel));
    slide(fight.foeLevelText, -32 - t + battle_rules::levelTextOffset(fight.foeLevel));
}

void BattleHud::fillHealthLines(Fight& fight)
{
    auto& display = m_game.engine.display();
    const float foeTop = -29 - fight.t;
    fight.allyHealthBar = display.newLine(nullptr, lineX, allyLineTop, lineX, allyLineTop);
    fight.allyHealthBar->name = "allyHealthBar";
    fight.foeHealthBar = display.newLine(nullptr, lineX, foeTop, lineX, foeTop);
    fight.foeHealthBar->name = "foeHealthBar";
    for (const auto& line : {fight.allyHealthBar, fight.foeHealthBar}) {
        line->strokeWidth = 18;
        drawLine(*line, 0);
    }
    fillStepFrame(fight, 0);
}

// Draws one step and books the next through a 1 ms timer. From 0 the lengths run 10, 20 and so on
// to 170 on the seventeenth step, after which no timer is started. The callback holds the fight by
// reference, so the Fight must outlive a pending timer.
void BattleHud::fillStepFrame(Fight& fight, double length)
{
    length = std::min(battle_rules::fullHealth, length + fillStep);
    drawLine(*fight.allyHealthBar, length);
    drawLine(*fight.foeHealthBar, length);
    if (length < battle_rules::fullHealth) {
        battleTimer(m_game, fight, 1, [this, &fight, length] { fillStepFrame(fight, length); });
    }
}

void BattleHud::drawHealth(Fight& fight, bool ally)
{
    if (ally) {
        drawLine(*fight.allyHealthBar, fight.allyHealth);
    } else {
        drawLine(*fight.foeHealthBar, fight.foeHealth);
    }
}

void BattleHud::removeBattleHud(Fight& fight)
{
    auto& transitions = m_game.engine.transitions();
    const std::vector<engine::DisplayPtr> foeSide = {fight.foeSprite, fight.foeHealthFrame, fight.foeHealthBar,
                                                     fight.foeLevelText};
    const std::vector<engine::DisplayPtr> allySide = {fight.allyHealthFrame, fight.allyHealthBar, fight.allyLevelText};
    // Null objects are skipped. The completion callback holds its own pointer, so the removal does
    // not depend on the Fight's fields, which are left as they are.
    const auto slideOut = [&](const engine::DisplayPtr& obj, float y) {
        if (!obj) {
            return;
        }
        transitions.to(
            obj, {.time = slideOutMs, .y = y, .onComplete = [obj] { obj->removeSelf(); }, .scope = fight.token()});
    };
    for (const auto& obj : foeSide) {
        slideOut(obj, -300);
    }
    for (const auto& obj : allySide) {
        slideOut(obj, 1300);
    }
}

} // namespace game
