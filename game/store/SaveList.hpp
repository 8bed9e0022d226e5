#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/store/SaveFile.hpp"

namespace game {

// A numbered list of stored values mirrored in one save file, entries counted from 1.
// An absent entry is JSON null: inside the list it is written as null, past the end it
// simply is not there. Absent and false stay different values, on disk and in memory.
class SaveList final {
public:
    // `tableName` names the list in console lines; `defaultCount` entries of false make
    // the table a new file starts from.
    SaveList(std::filesystem::path folder, std::string_view fileName, std::string_view tableName,
             int defaultCount, engine::Console& console);

    // Replaces the table with the file's (or creates the file from the defaults).
    void load();
    // Writes the whole table over the file.
    void rewrite();

    // The value of entry `index`, or null when the entry is absent.
    [[nodiscard]] nlohmann::json get(int index) const;
    // One field of the keyed table held in entry `index`; null when the entry holds no
    // table or the table lacks the field. A number reaches a table keyed by numbers,
    // whichever way it was written out.
    [[nodiscard]] nlohmann::json getField(int index, std::string_view field) const;
    [[nodiscard]] nlohmann::json getField(int index, int field) const;
    // Stores `value` in entry `index` (null removes it) and rewrites the file.
    void set(int index, nlohmann::json value);

    // The whole table as held in memory.
    [[nodiscard]] const nlohmann::json& table() const { return m_table; }
    [[nodiscard]] const SaveFile& file() const { return m_file; }

    // Entry numbers are the game's own constants; anything past this is a slip that
    // would otherwise grow the save file without bound.
    static constexpr int maxIndex = 1000;

private:
    [[nodiscard]] nlohmann::json defaults() const;
    [[nodiscard]] bool validIndex(int index) const;

    SaveFile m_file;
    std::string m_tableName;
    int m_defaultCount;
    engine::Console& m_console;
    nlohmann::json m_table;
};

} // namespace game
