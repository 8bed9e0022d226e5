/*
 * Counts frames for an egg, plays its hatching sequence, changes the saved creature and rebuilds
 * the pet sprite. Control runs from startEggHatch through countFrame to hatch, then through a
 * sprite listener and a delay to hatched, which sets the walk flags back for the new creature.
 */
#include "game/battle/EggHatch.hpp"

#include "game/Game.hpp"
#include "game/battle/HomeAccess.hpp"
#include "game/home/ActiveSlot.hpp"
#include "game/home/CreatureSprites.hpp"
#include "game/home/GrowthRules.hpp"

namespace game {

// The frame listener captures this, so it must be gone before the object is.
EggHatch::~EggHatch()
{
    stopCounting();
}

void EggHatch::stopCounting()
{
    if (m_counter != 0) {
        m_game.engine.removeEnterFrameListener(m_counter);
        m_counter = 0;
    }
}

void EggHatch::startEggHatch()
{
    home_access::slot(m_game).setHealth(fullHealth);
    if (!home_access::getIsEgg(m_game)) {
        return;
    }
    // A new call starts the count again rather than running two.
    stopCounting();
    m_frames = 0;
    m_counter = m_game.engine.addEnterFrameListener([this] { countFrame(); }, home_access::homeScope(m_game));
}

void EggHatch::countFrame()
{
    ++m_frames;
    // The test is strict, so hatching starts on frame 251.
    if (m_frames > countdownFrames) {
        stopCounting();
        hatch();
    }
}

void EggHatch::hatch()
{
    // Checked again because the slot's creature may have changed during the count.
    if (!GrowthRules::isEggKey(home_access::slot(m_game).creatureKey())) {
        return;
    }
    auto& flags = home_access::flags(m_game);
    flags.isWalkAllowed = false;
    flags.isWalking = true;
    auto pet = home_access::petSprite(m_game);
    if (!pet) {
        return;
    }
    auto done = std::make_shared<bool>(false);
    // The sprite keeps this listener, so a strong pointer inside it would be a cycle that keeps
    // the sprite alive. The shared done flag lets only the first matching Ended event hatch the
    // egg.
    std::weak_ptr<engine::Sprite> weak = pet;
    pet->addSpriteListener([this, done, weak](const engine::SpriteEvent& event) {
        const auto sprite = weak.lock();
        if (*done || event.phase != engine::SpritePhase::Ended || !sprite || sprite->sequence() != "hatching") {
            return;
        }
        *done = true;
        home_access::growth(m_game).hatchEgg();
        m_game.engine.timers().performWithDelay(
            rebuildDelayMs, [this] { hatched(); }, 1, home_access::homeScope(m_game));
    });
    home_access::play(pet, "hatching");
}

void EggHatch::hatched()
{
    auto& display = m_game.engine.display();
    const std::string key = home_access::slot(m_game).creatureKey();
    // Taken by reference, so the assignment below replaces the home screen's own pet pointer.
    auto& pet = home_access::petSprite(m_game);
    if (pet) {
        pet->removeSelf();
    }
    const float scale = home_access::creatureScale(m_game, key);
    pet = home_access::sprites(m_game).newPetSprite(display.contentWidth / 2, home_access::homeY(m_game, key), scale,
                                                    scale);
    pet->name = "petSprite";
    home_access::setIsEgg(m_game, false);
    home_access::returnToIdle(m_game);
    auto& flags = home_access::flags(m_game);
    flags.isWalkAllowed = true;
    flags.isWalking = false;
}

} // namespace game
