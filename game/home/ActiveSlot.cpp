/*
 * Turns each per-slot access into a lookup of the active slot, then one call on the save record or
 * the value store; both are held by reference and must outlive the object.
 */
#include "game/home/ActiveSlot.hpp"

#include "game/store/PetSaveRecord.hpp"
#include "game/store/ValueStore.hpp"

#include <algorithm>

namespace game {

int ActiveSlot::number() const
{
    // Only a JSON integer counts: 2.0 or "2" gives slot 1, as do 0 and 5. healthIndex() relies on
    // this range when it subtracts 1.
    const auto save = m_record.getSaveArray("save");
    if (save.is_number_integer()) {
        const int slot = save.get<int>();
        if (slot >= 1 && slot <= 4) {
            return slot;
        }
    }
    return 1;
}

nlohmann::json ActiveSlot::get(const SlotKeyTable& table) const
{
    return m_record.getSaveArray(table[number()]);
}

void ActiveSlot::set(const SlotKeyTable& table, nlohmann::json value)
{
    m_record.setSaveArray(table[number()], std::move(value));
}

double ActiveSlot::numberOf(const SlotKeyTable& table, double otherwise) const
{
    const auto value = get(table);
    return value.is_number() ? value.get<double>() : otherwise;
}

std::string ActiveSlot::creatureKey() const
{
    const auto value = get(creatureKeys);
    return value.is_string() ? value.get<std::string>() : std::string();
}

int ActiveSlot::health() const
{
    const auto value = m_values.getNewSaveArray(healthIndex());
    return value.is_number() ? value.get<int>() : fullHealth;
}

void ActiveSlot::setHealth(int health)
{
    // Out-of-range results are pulled to the nearest end, so -5 is stored as 0.
    m_values.setNewSaveArray(healthIndex(), std::clamp(health, 0, fullHealth));
}

} // namespace game
