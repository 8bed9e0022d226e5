/*
 * Lets the care code read and write the active slot's counters. The getters turn a stored number
 * into an int through whole(), while the setters store the int as given, with no clamping, so
 * callers must keep the range themselves. level() and sharedStat() return raw JSON whose type the
 * caller has to check, and sharedStat() goes to the save record rather than through the slot.
 */
#include "game/care/CareSaves.hpp"

#include "game/Game.hpp"

#include <cmath>

namespace game {

namespace {
// Rounds to the nearest int, with halves going away from zero, rather than cutting the fraction
// off: 2.6 gives 3 and -0.5 gives -1.
int whole(double value)
{
    return static_cast<int>(std::lround(value));
}
} // namespace

std::string CareSaves::creatureKey() const
{
    return m_game.home.slot.creatureKey();
}
int CareSaves::fullness() const
{
    return whole(m_game.home.slot.numberOf(hungerKeys));
}
void CareSaves::setFullness(int value)
{
    m_game.home.slot.set(hungerKeys, value);
}
int CareSaves::droppings() const
{
    return whole(m_game.home.slot.numberOf(poopKeys));
}
void CareSaves::setDroppings(int value)
{
    m_game.home.slot.set(poopKeys, value);
}
int CareSaves::sickness() const
{
    return whole(m_game.home.slot.numberOf(sickKeys));
}
void CareSaves::setSickness(int value)
{
    m_game.home.slot.set(sickKeys, value);
}
int CareSaves::happiness() const
{
    return whole(m_game.home.slot.numberOf(happinessKeys));
}
void CareSaves::setHappiness(int value)
{
    m_game.home.slot.set(happinessKeys, value);
}
int CareSaves::pizzasEaten() const
{
    return whole(m_game.home.slot.numberOf(pizzaCountKeys));
}
void CareSaves::setPizzasEaten(int value)
{
    m_game.home.slot.set(pizzaCountKeys, value);
}
nlohmann::json CareSaves::level() const
{
    return m_game.home.slot.get(levelKeys);
}
double CareSaves::health() const
{
    return m_game.home.slot.health();
}
nlohmann::json CareSaves::sharedStat(std::string_view key) const
{
    return m_game.saveRecord.getSaveArray(key);
}

} // namespace game
