#include "game/care/CareTimer.hpp"

#include "engine/display/Display.hpp"
#include "game/battle/StageOf.hpp"
#include "game/care/Care.hpp"
#include "game/care/CareAccess.hpp"
#include "game/care/CareInterval.hpp"
#include "game/care/CarePlacement.hpp"

#include <cmath>

namespace game {

using namespace care_access;

int CareTimer::getCareInterval() const
{
    return careIntervalForStage(getStageOf(m_care.saves.creatureKey()).value_or(""));
}

bool CareTimer::isBusy() const
{
    const auto& f = flags(m_game);
    return f.isEgg || f.isMenuOpen || f.isFeeding || f.isStatsShown || f.isActivityRunning;
}

engine::TimerHandle& CareTimer::handle() const
{
    return m_game.home.careTimer;
}

bool CareTimer::isArmed() const
{
    return handle().isActive();
}

bool CareTimer::isPaused() const
{
    return handle().isPaused();
}

void CareTimer::armFor(double ms)
{
    // Replacing the handle alone would leave the old timer running beside the new one.
    handle().cancel();
    handle() = m_game.engine.timers().performWithDelay(
        ms, [this] { careTick(); }, 1, m_care.screenToken());
}

void CareTimer::arm()
{
    armFor(getCareInterval());
}

void CareTimer::pause()
{
    if (handle().isActive()) {
        handle().pause();
    } else if (m_droppingPending) {
        m_pauseWanted = true;
    }
}

void CareTimer::resume()
{
    m_pauseWanted = false;
    if (handle().isActive()) {
        handle().resume();
    }
}

void CareTimer::cancel()
{
    handle().cancel();
    handle() = {};
    m_pauseWanted = false;
}

void CareTimer::careTick()
{
    if (isBusy()) {
        armFor(busyRetryMs);
        return;
    }
    const int fullness = m_care.saves.fullness();
    m_care.saves.setFullness(fullness > 0 ? fullness - 1 : 0);
    cancel();
    flags(m_game).isPooping = true;
    if (const auto& pet = m_game.home.petSprite) {
        play(pet, "pooping");
    }
    m_droppingPending = true;
    // The step runs even if the home screen goes meanwhile: the dropping still counts.
    m_dropping = m_game.engine.timers().performWithDelay(
        droppingDelayMs, [this, screen = m_care.screenToken()] { droppingStep(screen); }, 1, m_care.lifetimeToken());
}

void CareTimer::droppingStep(const engine::ScopeToken& screen)
{
    m_droppingPending = false;
    if (!screen.alive()) {
        // The home screen this tick began on is gone: the dropping still counts, but its
        // sprites are gone, and the next build arms the one care timer.
        m_pauseWanted = false;
        m_care.saves.setDroppings(m_care.saves.droppings() + 1);
        return;
    }
    auto& f = flags(m_game);
    const auto pet = m_game.home.petSprite;
    const bool busy = isBusy();
    if (pet && !busy) {
        play(pet, "standing");
    }
    const bool quietSick = f.isSick && !f.isMenuOpen && !f.isFeeding && !f.isStatsShown && !f.isActivityRunning;
    if (pet && (f.isHurt || quietSick)) {
        play(pet, "wounded");
    }
    m_care.saves.setDroppings(m_care.saves.droppings() + 1);
    if (pet && !busy) {
        leaveDropping();
    }
    // Marks the making of a dropping for a moment after it is shown; nothing waits on it.
    m_game.engine.timers().performWithDelay(
        poopingMarkMs, [this] { flags(m_game).isPooping = false; }, 1, m_care.screenToken());
    const bool pauseWanted = m_pauseWanted;
    arm();
    if (pauseWanted) {
        handle().pause();
        m_pauseWanted = false;
    }
    if (homeState(m_game).poopSprites.size() >= 2) {
        if (pet) {
            play(pet, "wounded");
            pet->x = 320.0f;
            pet->y = m_game.home.homeYOf(m_care.saves.creatureKey());
        }
        f.isSick = true;
        m_care.saves.setSickness(m_care.saves.sickness() + 1);
    }
}

void CareTimer::leaveDropping()
{
    const auto& pet = m_game.home.petSprite;
    const std::string key = m_care.saves.creatureKey();
    const auto& placement = carePlacement();
    const double offset = CarePlacement::find(placement.poopOffsetX, key).value_or(0.0);
    const double y = CarePlacement::find(placement.poopY, key).value_or(engine::Display::contentHeight / 2 + 200);
    const double halfWidth = pet->width * std::abs(pet->xScale) / 2;
    const double x = pet->xScale < 0 ? pet->x - halfWidth - offset : pet->x + halfWidth + offset;
    auto poop = m_game.home.newPoopSprite(static_cast<float>(x), static_cast<float>(y));
    homeState(m_game).poopSprites.push_back(poop);
    // In front of the background, behind everything else.
    poop->toBack();
    if (const auto& bg = homeState(m_game).background) {
        bg->toBack();
    }
}

} // namespace game
