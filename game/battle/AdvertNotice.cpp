/*
 * Decides whether the player sees the advert notice, waits for an idle home screen, shows it and
 * puts the home screen back afterwards. Control runs from the level check to a repeating poll,
 * then to adNotify2(), which builds the box and starts a frame listener and a countdown. A touch
 * or the end of the countdown calls remove(), which merely marks the notice as closing; the frame
 * listener then fades it and closed() tears it down. The notice holds the care timer and the
 * transitions paused throughout, so whatever adNotify2() pauses or flags must be undone in
 * closed().
 */
#include "game/battle/AdvertNotice.hpp"

#include "game/Game.hpp"
#include "game/battle/HomeAccess.hpp"
#include "game/home/SlotKeys.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {

struct NoticeLine {
    std::string_view text;
    float size;
    // Offset from the middle of the box before its scale of 2: -150 ends up 300 above the box's y
    // of 480, at 180.
    float y;
};

constexpr std::array<NoticeLine, 7> kLines = {{
    {"If You", 18, -150},
    {"Enjoy", 16, -120},
    {"KORVEX", 16, -90},
    {"Please Click On Ads!", 10, -10},
    {"It Only Takes A Second!", 12, 20},
    {"And It Makes", 12, 35},
    {"All The Difference!", 10, 53},
}};

} // namespace

// The frame listener captures this, so it must not outlive the notice. An id of 0 means none is
// registered.
AdvertNotice::~AdvertNotice()
{
    if (m_raise != 0) {
        m_game.engine.removeEnterFrameListener(m_raise);
    }
}

// Slots count from 1, so entry 0 of levelKeys is not read. A level that is not a number is passed
// over, and with no saved level the result is 0, which is below minimumLevel.
int AdvertNotice::highestSavedLevel() const
{
    int highest = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        const auto level = m_game.saveRecord.getSaveArray(levelKeys[slot]);
        if (level.is_number()) {
            highest = std::max(highest, level.get<int>());
        }
    }
    return highest;
}

void AdvertNotice::returnHighestLevel()
{
    if (highestSavedLevel() < minimumLevel) {
        return;
    }
    // The count of 0 makes the timer repeat until poll() cancels it or the home screen's scope
    // ends.
    m_poll = m_game.engine.timers().performWithDelay(
        pollMs, [this] { poll(); }, 0, home_access::homeScope(m_game));
}

void AdvertNotice::poll()
{
    const auto& flags = home_access::flags(m_game);
    if (flags.isMenuOpen || flags.isFeeding || flags.isStatsShown || flags.isActivityRunning ||
        home_access::getIsEgg(m_game)) {
        return;
    }
    // Cancelled before showing: the open notice sets isMenuOpen, which would hold later polls
    // back, but once it closed they would bring it up again.
    m_poll.cancel();
    adNotify2();
}

void AdvertNotice::adNotify2()
{
    auto& engine = m_game.engine;
    auto& flags = home_access::flags(m_game);
    m_scope.renew();
    // closed() leaves m_closing true, so it has to be cleared here or a new notice would start
    // fading at once.
    m_closing = false;
    flags.isAdNagShown = true;
    flags.isMenuOpen = true;
    home_access::pauseCareTimer(m_game);
    engine.transitions().pauseAll();

    auto& display = engine.display();
    const std::string& font = home_access::fontName(m_game);
    m_box = display.newGroup(nullptr);
    m_box->name = "adNotify2";
    auto frame = display.newRect(m_box.get(), 0, 0, 300, 400);
    frame->name = "adNotifyBox";
    frame->setFillColor(0, 0, 0, 0.5f);
    frame->setStrokeColor(1, 1, 1);
    frame->strokeWidth = 3;
    for (const auto& line : kLines) {
        display.newText(m_box.get(), std::string(line.text), 0, line.y, font, line.size)->setFillColor(1, 1, 1);
    }
    if (m_game.flagStore.getNewNewSaveArray(18) == true) {
        display.newText(m_box.get(), "Thank You!", 0, 115, font, 12)->setFillColor(1, 1, 1);
    }
    m_secondsLeft = countdownSeconds;
    m_countdown = display.newText(m_box.get(), std::to_string(m_secondsLeft), 135, 185, font, 12);
    m_countdown->name = "adCountdown";
    m_countdown->setFillColor(1, 1, 1);
    // The 300 by 400 frame doubles to 600 by 800 around this point, covering x 20 to 620 and y 80
    // to 880.
    m_box->x = 320;
    m_box->y = 480;
    m_box->xScale = 2;
    m_box->yScale = 2;

    // An unseen touch spot in the top right corner, outside the box's group, so closed() has to
    // remove it separately. isHitTestable lets it take touches at alpha 0.
    m_closeTarget = display.newCircle(nullptr, display.contentWidth - 60, 40, 25);
    m_closeTarget->name = "adCloseCircle";
    m_closeTarget->alpha = 0.0f;
    m_closeTarget->isHitTestable = true;
    m_closeTarget->addTouchListener([this](const engine::TouchEvent& e) {
        // remove() ignores repeats by itself; the m_closing test here keeps a second touch during
        // the fade from being logged again.
        if (e.phase == engine::TouchPhase::Ended && !m_closing) {
            m_game.analytics.log("quitCircle");
            remove();
        }
        return true;
    });
    frame->addTouchListener([this](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) {
            remove();
        }
        return true;
    });

    // Raising the box every frame keeps it above objects created while it is up. The fade comes
    // last because its final step runs closed(), which removes this listener and clears m_box.
    m_raise = engine.addEnterFrameListener(
        [this] {
            if (m_box) {
                m_box->toFront();
            }
            if (m_closing) {
                fadeFrame();
            }
        },
        m_scope.token());
    // Starting from 25, the 25 ticks bring the number to 0, and the last one closes the notice.
    // Ticks that arrive during the fade do nothing.
    engine.timers().performWithDelay(
        1000,
        [this] {
            if (m_closing) {
                return;
            }
            m_secondsLeft = std::max(0, m_secondsLeft - 1);
            m_countdown->setText(std::to_string(m_secondsLeft));
            if (m_secondsLeft == 0) {
                remove();
            }
        },
        countdownSeconds, m_scope.token());
}

void AdvertNotice::remove()
{
    if (m_closing || !m_box) {
        return;
    }
    m_closing = true;
    m_fadeStartMs = m_game.engine.getTimer();
}

// Every transition stands paused while the notice is up, so the fade steps by frame itself.
void AdvertNotice::fadeFrame()
{
    // With fadeMs at 500, 250 ms gives t = 0.5 and half opacity. The cap stops a late frame from
    // pushing alpha below zero.
    const double t = std::min(1.0, (m_game.engine.getTimer() - m_fadeStartMs) / fadeMs);
    const auto alpha = static_cast<float>(1.0 - t);
    m_box->alpha = alpha;
    m_closeTarget->alpha = 0.0f;
    if (t >= 1.0) {
        closed();
    }
}

void AdvertNotice::closed()
{
    auto& engine = m_game.engine;
    engine.removeEnterFrameListener(m_raise);
    // Back to 0 so that the destructor does not remove the listener a second time.
    m_raise = 0;
    m_box->removeSelf();
    m_closeTarget->removeSelf();
    m_box.reset();
    m_closeTarget.reset();
    m_countdown.reset();
    m_scope.renew();
    engine.transitions().resumeAll();
    home_access::resumeCareTimer(m_game);
    auto& flags = home_access::flags(m_game);
    flags.isMenuOpen = false;
    flags.isAdNagShown = false;
    // The creature may be absent; if there is one, it returns to its home place and stands,
    // whatever it was doing when the notice came up.
    if (auto& pet = home_access::petSprite(m_game)) {
        const std::string key = home_access::slot(m_game).creatureKey();
        pet->x = engine.display().contentWidth / 2;
        pet->y = home_access::homeY(m_game, key);
        home_access::play(pet, "standing");
    }
}

} // namespace game
