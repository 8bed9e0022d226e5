/*
 * Small helpers shared by the care actions for looking up layout values, playing animations,
 * placing the creature and reading button touches. They keep no state of their own and work on the
 * game or sprite passed in.
 */
#include "game/care/CareAccess.hpp"

namespace game::care_access {

double layoutValue(const LayoutTables::Table& table, std::string_view key, double otherwise)
{
    return lookUp(table, key).value_or(otherwise);
}

void play(engine::Sprite& sprite, const std::string& sequence)
{
    sprite.setSequence(sequence);
    sprite.play();
}

void onNextAnimationEnd(const std::shared_ptr<engine::Sprite>& sprite, std::function<void(engine::Sprite&)> then)
{
    // The id is known only once the listener has been added, so the closure reads it from a shared
    // cell. The sprite is held weakly, because a strong handle inside its own listener would keep
    // it alive.
    auto listener = std::make_shared<engine::ListenerId>(0);
    std::weak_ptr<engine::Sprite> weak = sprite;
    *listener = sprite->addSpriteListener([listener, weak, then = std::move(then)](const engine::SpriteEvent& event) {
        if (event.phase != engine::SpritePhase::Ended) {
            return;
        }
        const auto s = weak.lock();
        if (!s) {
            return;
        }
        // Copies first: taking the listener off may free this very closure, and what
        // `then` plays may end and report again.
        const auto fn = then;
        const auto id = *listener;
        s->removeListener(id);
        fn(*s);
    });
}

void placeAtHome(Game& game, engine::Sprite& sprite)
{
    sprite.x = engine::Display::contentWidth / 2;
    // The height follows the creature now in the slot, so a change of creature has to come first.
    sprite.y = game.home.homeYOf(game.home.slot.creatureKey());
}

// Call it once per event, since the beginning phase also plays the beep. Any phase but the ending
// one gives false.
bool touchEnds(Game& game, const engine::TouchEvent& event)
{
    if (event.phase == engine::TouchPhase::Began) {
        game.sound.playBeep();
    }
    return event.phase == engine::TouchPhase::Ended;
}

} // namespace game::care_access
