#pragma once

// What the care code uses of the home screen: its flags, handles and helpers, in one place,
// so the care actions read like the game's design.

#include "engine/display/Group.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/input/Events.hpp"
#include "game/Game.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::care_access {

inline ActivityFlags& flags(Game& game)
{
    return game.home.state.flags;
}
inline HomeState& homeState(Game& game)
{
    return game.home.state;
}
inline std::shared_ptr<engine::Sprite> petSprite(Game& game)
{
    return game.home.petSprite;
}
inline std::vector<std::shared_ptr<engine::Sprite>>& poopSprites(Game& game)
{
    return game.home.state.poopSprites;
}
inline engine::DisplayPtr foodButton(Game& game)
{
    return game.home.foodButtonTouch;
}
inline engine::DisplayPtr medicalButton(Game& game)
{
    return game.home.medicalButtonTouch;
}
inline void returnToIdle(Game& game)
{
    game.home.returnToIdle();
}
inline const std::string& fontName(Game& game)
{
    return game.home.fontName;
}

// The idle walk: stop at its next step, or walk left when next allowed.
inline void stopWalk(Game& game)
{
    game.home.state.walk.walkDirection = WalkDirection::none;
}
inline void walkLeft(Game& game)
{
    game.home.state.walk.walkDirection = WalkDirection::left;
}

[[nodiscard]] double layoutValue(const LayoutTables::Table& table, std::string_view key, double otherwise);

void play(engine::Sprite& sprite, const std::string& sequence);
inline void play(const std::shared_ptr<engine::Sprite>& sprite, const std::string& sequence)
{
    play(*sprite, sequence);
}
// Runs `then` once, at the next end of whatever animation the sprite plays (a looping
// sequence never ends, so a wait set on one lasts until the sprite plays another).
void onNextAnimationEnd(const std::shared_ptr<engine::Sprite>& sprite, std::function<void(engine::Sprite&)> then);
// The creature stands at the centre of the floor, at its home height.
void placeAtHome(Game& game, engine::Sprite& sprite);
// Buttons beep when a touch begins and act when it ends: true for the ending phase.
[[nodiscard]] bool touchEnds(Game& game, const engine::TouchEvent& event);
// Removes the object from the screen and empties the handle (an empty handle is left alone).
template <class Handle> void removeAndClear(Handle& handle)
{
    if (handle) {
        handle->removeSelf();
        handle.reset();
    }
}

} // namespace game::care_access
