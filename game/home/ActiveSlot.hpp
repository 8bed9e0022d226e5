#pragma once

#include "game/home/SlotKeys.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace game {

class PetSaveRecord;
class ValueStore;

// The one way to read and write a per-slot value: the active slot is read from "save" at
// every call and the key comes from the slot's key table, so nothing per slot is cached
// and switching "save" switches every value at once.
class ActiveSlot final {
  public:
    ActiveSlot(PetSaveRecord& record, ValueStore& values) : m_record(record), m_values(values) {}

    // "save", 1 to 4; a damaged value reads as slot 1.
    [[nodiscard]] int number() const;

    [[nodiscard]] nlohmann::json get(const SlotKeyTable& table) const;
    void set(const SlotKeyTable& table, nlohmann::json value);
    // A number stored under the slot's key, or `otherwise` when it holds none.
    [[nodiscard]] double numberOf(const SlotKeyTable& table, double otherwise = 0) const;

    // The active creature key; "" when the slot holds no text (absent or damaged).
    [[nodiscard]] std::string creatureKey() const;
    void setCreatureKey(std::string_view key) { set(creatureKeys, std::string(key)); }
    // The active level; 0 when none is stored.
    [[nodiscard]] int level() const { return static_cast<int>(numberOf(levelKeys)); }

    // The slot's health entry in the value store: 0..170, never-written (false) reads full.
    [[nodiscard]] int healthIndex() const { return healthIndexBySlot[static_cast<std::size_t>(number() - 1)]; }
    [[nodiscard]] int health() const;
    void setHealth(int health);

  private:
    PetSaveRecord& m_record;
    ValueStore& m_values;
};

} // namespace game
