#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/store/SaveList.hpp"

namespace game {

// The flag store's file (spelt so).
inline constexpr std::string_view newNewFile = "newNewSaveArra.txt";

// The flag store `newNewSaveArray`: once-only flags and progress, 60 entries that start
// false. Entries count from 1; a get of an entry that is not there gives null (absent).
class FlagStore final {
public:
    static constexpr int defaultCount = 60;

    FlagStore(std::filesystem::path documents, engine::Console& console);

    // Loads "newNewSaveArra.txt", or creates it from the defaults.
    void openNewNewSaveFile() { m_list.load(); }
    // Writes the whole store over its file (every set does this itself).
    void saveNewNewArray() { m_list.rewrite(); }

    [[nodiscard]] nlohmann::json getNewNewSaveArray(int index) const { return m_list.get(index); }
    // Stores `value` in the entry (null removes it) and rewrites the file before returning.
    void setNewNewSaveArray(int index, nlohmann::json value) { m_list.set(index, std::move(value)); }

    // The whole store as held in memory.
    [[nodiscard]] const nlohmann::json& newNewSaveArray() const { return m_list.table(); }

private:
    SaveList m_list;
};

} // namespace game
