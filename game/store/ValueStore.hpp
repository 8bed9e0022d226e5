#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/store/SaveList.hpp"

namespace game {

inline constexpr std::string_view newSaveFile = "newSaveArray.1.1.txt";

// The value store `newSaveArray`: game-wide values (tips shown, the language code in
// entry 13, the world's position and progress, food stocks, each file save's health).
// 30 entries that start false; entries count from 1; a get of an entry that is not
// there gives null (absent).
class ValueStore final {
public:
    static constexpr int defaultCount = 30;

    ValueStore(std::filesystem::path documents, engine::Console& console);

    // Loads "newSaveArray.1.1.txt", or creates it from the defaults.
    void openNewSaveFile() { m_list.load(); }
    // Writes the whole store over its file (every set does this itself).
    void saveNewArray() { m_list.rewrite(); }

    // A copy of the entry: a table read from here is changed by storing it back whole.
    [[nodiscard]] nlohmann::json getNewSaveArray(int index) const { return m_list.get(index); }
    // One field of the keyed table held in the entry; null when there is none.
    [[nodiscard]] nlohmann::json getNewSaveArray2(int index, std::string_view field) const
    {
        return m_list.getField(index, field);
    }
    [[nodiscard]] nlohmann::json getNewSaveArray2(int index, int field) const
    {
        return m_list.getField(index, field);
    }
    // Stores `value` in the entry (null removes it) and rewrites the file before returning.
    void setNewSaveArray(int index, nlohmann::json value) { m_list.set(index, std::move(value)); }

    // The whole store as held in memory.
    [[nodiscard]] const nlohmann::json& newSaveArray() const { return m_list.table(); }

private:
    SaveList m_list;
};

} // namespace game
