/*
 * Runs one sweep of the beam, from the button touch to the saved count. cleanRoom() raises
 * isCleaning and starts two things side by side: a transition that moves the beam, and a frame
 * listener whose sweepStep() watches the beam's x and removes the dropping sprites. endSweep(),
 * called when the transition completes, ends both and sets the saved droppings to 0.
 */
#include "game/care/Cleaning.hpp"

#include "engine/display/Display.hpp"
#include "game/care/Care.hpp"
#include "game/care/CareAccess.hpp"

namespace game {

using namespace care_access;

bool Cleaning::onCleanButtonTouch(const engine::TouchEvent& event)
{
    if (!touchEnds(m_game, event)) {
        return true;
    }
    const auto& f = flags(m_game);
    // isSick and isHurt are not tested, so a sick creature's room can still be cleaned.
    if (f.isMenuOpen || f.isCleaning || f.isFeeding || f.isStatsShown || f.isActivityRunning || f.isHealing ||
        f.isEgg) {
        return true;
    }
    cleanRoom();
    return true;
}

void Cleaning::cleanRoom()
{
    flags(m_game).isCleaning = true;
    auto& st = homeState(m_game);
    auto beam = m_game.engine.display().newImageRect(nullptr, "MISCimages/cleanBeam.png", 67, 1500);
    beam->name = "cleanBeam";
    beam->x = beamStartX;
    beam->y = engine::Display::contentHeight / 2;
    st.cleanBeam = beam;
    m_sweepListener = m_game.engine.addEnterFrameListener([this] { sweepStep(); }, m_care.screenToken());
    st.cleanTransition = m_game.engine.transitions().to(
        beam, {.time = sweepMs, .x = beamEndX, .onComplete = [this] { endSweep(); }, .scope = m_care.screenToken()});
}

void Cleaning::sweepStep()
{
    const auto& beam = homeState(m_game).cleanBeam;
    auto& poops = poopSprites(m_game);
    // The first frame with the beam inside the range takes every sprite; the emptied list then
    // makes later frames return here.
    if (!beam || poops.empty() || beam->x < sweepFromX || beam->x > sweepToX) {
        return;
    }
    for (const auto& poop : poops) {
        poop->removeSelf();
    }
    poops.clear();
}

void Cleaning::endSweep()
{
    flags(m_game).isCleaning = false;
    // An id of 0 means that no listener is registered.
    if (m_sweepListener != 0) {
        m_game.engine.removeEnterFrameListener(m_sweepListener);
        m_sweepListener = 0;
    }
    auto& st = homeState(m_game);
    removeAndClear(st.cleanBeam);
    st.cleanTransition = {};
    m_care.saves.setDroppings(0);
}

} // namespace game
