/*
 * Starts the refusal by locking the walk and pausing the care timer, then runs two things side by
 * side: the button's shake, a chain of timed moves, and the creature's animation, whose end undoes
 * the lock. The shake changes nothing but the button's x.
 */
#include "game/care/Refusal.hpp"

#include "game/care/Care.hpp"
#include "game/care/CareAccess.hpp"

#include <cmath>

namespace game {

using namespace care_access;

void Refusal::refuseAction()
{
    const auto pet = petSprite(m_game);
    if (pet) {
        play(pet, "refuse");
    }
    auto& f = flags(m_game);
    f.isWalkAllowed = false;
    f.isWalking = true;
    m_care.pauseCareTimer();
    f.isWalkPaused = true;
    stopWalk(m_game);

    const bool needsMedicine = f.isHurt || f.isSick;
    const auto button = needsMedicine ? medicalButton(m_game) : foodButton(m_game);
    if (button) {
        shake(button, needsMedicine ? m_care.stayX : m_care.stayX2, 0);
    }
    if (!pet) {
        return;
    }
    // Whatever the creature plays next decides when the refusal ends (healing may cut in).
    onNextAnimationEnd(pet, [this](engine::Sprite& sprite) {
        // The flags are read again here, since the creature may have been healed while the
        // animation played.
        auto& flagsNow = flags(m_game);
        play(sprite, flagsNow.isHurt || flagsNow.isSick ? "wounded" : "standing");
        // Drops a mirrored scale, so -0.8 becomes 0.8.
        sprite.xScale = std::abs(sprite.xScale);
        placeAtHome(m_game, sprite);
        flagsNow.isWalkAllowed = true;
        flagsNow.isWalking = false;
        m_care.resumeCareTimer();
        flagsNow.isWalkPaused = false;
        walkLeft(m_game);
    });
}

void Refusal::shake(const engine::DisplayPtr& button, float homeX, size_t move)
{
    if (move >= shakeMoves.size()) {
        return;
    }
    const auto& step = shakeMoves.at(move);
    // Offsets count from homeX, not from the current x, so nothing adds up: with homeX 100 the
    // button goes to 85, 115, 100, 85, 115 and 100.
    m_game.engine.transitions().to(button,
                                   {.time = step.ms,
                                    .x = homeX + step.offset,
                                    .onComplete = [this, button, homeX, move] { shake(button, homeX, move + 1); },
                                    .scope = m_care.screenToken()});
}

} // namespace game
