/*
 * Turns a finished touch on the medical button into a cure or a refusal. The touch handler drops
 * the touch while another activity holds the home screen; otherwise it raises isHealing and calls
 * healPet, which lowers it again in whichever branch it takes.
 */
#include "game/care/Healing.hpp"

#include "game/care/Care.hpp"
#include "game/care/CareAccess.hpp"

namespace game {

using namespace care_access;

bool Healing::onMedicalButtonTouch(const engine::TouchEvent& event)
{
    if (!touchEnds(m_game, event)) {
        return true;
    }
    auto& f = flags(m_game);
    if (f.isMenuOpen || f.isCleaning || f.isFeeding || f.isStatsShown || f.isActivityRunning || f.isEgg) {
        return true;
    }
    f.isHealing = true;
    healPet();
    return true;
}

void Healing::healPet()
{
    auto& f = flags(m_game);
    const auto pet = petSprite(m_game);
    f.isWalkAllowed = false;
    f.isWalking = true;
    if (pet) {
        pet->x = 320.0f;
        play(pet, "standing");
    }
    // Being hurt is tested first, so a creature both hurt and sick pays one point and loses both
    // flags: happiness 3 becomes 2, and 0 stays 0.
    if (f.isHurt) {
        if (pet) {
            play(pet, "happy");
        }
        const int happiness = m_care.saves.happiness();
        m_care.saves.setHappiness(happiness > 0 ? happiness - 1 : happiness);
        f.isHurt = false;
        f.isSick = false;
        f.isHealing = false;
        f.isWalkAllowed = true;
        f.isWalking = false;
    } else if (f.isSick) {
        if (pet) {
            play(pet, "happy");
        }
        m_care.saves.setHappiness(0);
        f.isSick = false;
        f.isHurt = false;
        f.isHealing = false;
    } else {
        if (pet) {
            play(pet, "refuse");
        }
        f.isSick = false;
        f.isHurt = false;
        f.isHealing = false;
    }
    if (pet) {
        // Registered once the reaction has started, so standing follows happy or refuse.
        onNextAnimationEnd(pet, [](engine::Sprite& sprite) { play(sprite, "standing"); });
    }
}

} // namespace game
