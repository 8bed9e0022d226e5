/*
 * Plays the fight's opening as one chain of callbacks: each slide or wait starts the next step
 * when it completes, so the order of play is the order of nesting. The handles filled by
 * makeObjects are what run slides, so makeObjects has to come first. run leads to startCounting,
 * the end of the counting window leads to showPower, and showPower stores the result in
 * fight.shakePower before the stored onDone is called. The slides carry the fight's token as their
 * scope, but the accelerometer listener has no scope and must be taken off by stopCounting.
 */
#include "game/battle/ShakePhase.hpp"

#include "game/Game.hpp"
#include "game/battle/BattleRules.hpp"
#include "game/battle/BattleTips.hpp"
#include "game/battle/BattleWait.hpp"
#include "game/battle/Fight.hpp"

namespace game {

namespace {

constexpr double kSlideMs = 300.0;
constexpr float kCentreX = 320.0f;
constexpr float kGoneX = -740.0f;

// Moves only x and leaves y alone. Steps that run beside another slide pass no continuation, so
// that only one of them carries the chain on.
void slide(Game& game, const Fight& fight, const engine::DisplayPtr& obj, float x, std::function<void()> then = {})
{
    game.engine.transitions().to(obj,
                                 {.time = kSlideMs, .x = x, .onComplete = std::move(then), .scope = fight.token()});
}

} // namespace

// The accelerometer listener captures this object, so it must be gone before the object is.
ShakePhase::~ShakePhase()
{
    stopCounting();
}

void ShakePhase::makeObjects(Fight& fight)
{
    auto& display = m_game.engine.display();
    // Waits 1600 to the right of its resting place: x 1920 here against kCentreX 320.
    m_cover = display.newRect(nullptr, 1920, 960, 1280, 2520);
    m_cover->name = "battleCover";
    m_cover->setFillColor(0, 0, 0);
    const auto banner = [&](const char* path, const char* name) {
        auto image = display.newImageRect(nullptr, path, 757, 423);
        image->name = name;
        image->x = 1060;
        image->y = 580;
        image->rotation = 90;
        return image;
    };
    m_ready = banner("MISCimages/ready.png", "readyImage");
    m_count = banner("MISCimages/count.png", "countImage");
    m_powerLabel = display.newText(nullptr, "POWER", 960, 350 - fight.t, engine::font::system, 80);
    m_powerLabel->name = "powerLabel";
    m_powerLabel->rotation = 90;
    m_powerText = display.newText(nullptr, "", 960, 600 - fight.t, engine::font::system, 130);
    m_powerText->name = "powerText";
    m_powerText->rotation = 90;
}

// Every step captures `fight` by reference, so it has to stay in place until the sequence ends. Up
// to the start of counting the steps take 300 + 300 + 1000 + 300 + 500 + 300 = 2700 ms.
void ShakePhase::run(Fight& fight, std::function<void()> onDone)
{
    // Kept in a member because it is called only by the last step of showPower, long after run has
    // returned.
    m_onDone = std::move(onDone);
    // Sent behind the cover for the whole sequence; the last step of showPower brings both bars to
    // the front again.
    fight.allyHealthBar->toBack();
    fight.foeHealthBar->toBack();
    slide(m_game, fight, m_cover, kCentreX, [this, &fight] {
        slide(m_game, fight, m_ready, kCentreX, [this, &fight] {
            battleWait(m_game, fight, 1000, [this, &fight] {
                slide(m_game, fight, m_ready, -640, [this, &fight] {
                    battleWait(m_game, fight, 500, [this, &fight] {
                        slide(m_game, fight, m_count, kCentreX, [this, &fight] { startCounting(fight); });
                    });
                });
            });
        });
    });
}

void ShakePhase::startCounting(Fight& fight)
{
    // Starts from zero, so a further fight does not inherit the shakes of the one before.
    m_shakes = 0;
    m_counting = true;
    // Counts by event: each one whose x reaches the threshold, equality included, adds one. The
    // flag is tested inside the listener so that the tip can suspend counting without removing it.
    m_accelerometer = m_game.engine.input().addAccelerometerListener([this](const engine::AccelerometerEvent& e) {
        if (m_counting && e.xInstant >= battle_rules::joltThreshold) {
            ++m_shakes;
        }
    });
    // The tip stops the count and, by holding every transition, the window's clock with it.
    battleTimer(m_game, fight, shakeTipDelayMs, [this] {
        if (!m_tips.isDue(BattleTips::shakeTipEntry)) {
            return;
        }
        m_counting = false;
        m_tips.show(BattleTips::shakeTipEntry, "Shake during 'COUNT'", [this] {
            // A zero id means that the window has closed and the listener is gone; counting must
            // not be switched on again then.
            if (m_accelerometer != 0) {
                m_counting = true;
            }
        });
    });
    battleWait(m_game, fight, countWindowMs, [this, &fight] {
        stopCounting();
        slide(m_game, fight, m_count, kGoneX);
        showPower(fight);
    });
}

// Used by both the window's end and the destructor. Zeroing the id makes a second call leave the
// input alone.
void ShakePhase::stopCounting()
{
    m_counting = false;
    if (m_accelerometer != 0) {
        m_game.engine.input().removeListener(m_accelerometer);
        m_accelerometer = 0;
    }
}

void ShakePhase::showPower(Fight& fight)
{
    // COUNT leaves while the POWER is worked out; the next step waits for neither.
    fight.shakePower = battle_rules::powerForShakes(m_shakes);
    m_powerText->setText(std::to_string(fight.shakePower));
    // 300 + 500 = 800 ms: COUNT needs 300 of them to slide out, which leaves 500 ms before POWER
    // comes in.
    battleWait(m_game, fight, kSlideMs + 500, [this, &fight] {
        // Label and number start together and take the same 300 ms, so only the number's slide
        // continues the chain.
        slide(m_game, fight, m_powerLabel, kCentreX);
        slide(m_game, fight, m_powerText, kCentreX, [this, &fight] {
            battleWait(m_game, fight, 2000, [this, &fight] {
                slide(m_game, fight, m_powerLabel, kGoneX);
                slide(m_game, fight, m_powerText, kGoneX, [this, &fight] {
                    // The handles have different types; converting each to DisplayPtr gives the
                    // braced list the single element type it needs.
                    for (const auto& obj : {engine::DisplayPtr(m_ready), engine::DisplayPtr(m_count),
                                            engine::DisplayPtr(m_powerLabel), engine::DisplayPtr(m_powerText)}) {
                        obj->removeSelf();
                    }
                    battleWait(m_game, fight, 500, [this, &fight] {
                        slide(m_game, fight, m_cover, 1060, [this, &fight] {
                            m_cover->removeSelf();
                            // The bars return before onDone, so they are already visible when the
                            // first attack starts.
                            fight.allyHealthBar->toFront();
                            fight.foeHealthBar->toFront();
                            if (m_onDone) {
                                m_onDone();
                            }
                        });
                    });
                });
            });
        });
    });
}

} // namespace game
