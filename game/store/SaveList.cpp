/*
 * Keeps a JSON array in memory and passes it whole to the save file. Callers count entries from 1
 * while the array counts from 0, so reads and writes subtract one. Call load before the first set:
 * until then the table holds the defaults, and set would write those out. Reads return copies, so
 * a changed entry must go back through set.
 */
#include "game/store/SaveList.hpp"

#include <string>

#include "engine/platform/Console.hpp"

namespace game {

// m_table is built by defaults(), which reads m_defaultCount, so the count must stay declared
// before the table in the class.
SaveList::SaveList(std::filesystem::path folder, std::string_view fileName, std::string_view tableName,
                   int defaultCount, engine::Console& console)
    : m_file(std::move(folder), fileName, nlohmann::json::value_t::array,
             {.created = "Created iroNvaunt Save File",
              .createFailed = "Create iroNvaunt save File failed",
              .saveFailed = "newSaveArray save failed"},
             console),
      m_tableName(tableName), m_defaultCount(defaultCount), m_console(console), m_table(defaults())
{
}

void SaveList::load()
{
    m_table = m_file.load(defaults());
}

void SaveList::rewrite()
{
    m_file.rewrite(m_table);
}

nlohmann::json SaveList::get(int index) const
{
    if (index < 1 || index > static_cast<int>(m_table.size())) {
        return nullptr;
    }
    return m_table[static_cast<std::size_t>(index - 1)];
}

nlohmann::json SaveList::getField(int index, std::string_view field) const
{
    const auto entry = get(index);
    if (!entry.is_object()) {
        return nullptr;
    }
    const auto found = entry.find(field);
    return found == entry.end() ? nlohmann::json() : *found;
}

nlohmann::json SaveList::getField(int index, int field) const
{
    // A table keyed 1, 2, 3 … may have been written out as a list; one with gaps, or
    // one the game made itself, is an object keyed by the number's text.
    const auto entry = get(index);
    if (entry.is_array()) {
        if (field < 1 || field > static_cast<int>(entry.size())) {
            return nullptr;
        }
        return entry[static_cast<std::size_t>(field - 1)];
    }
    return getField(index, std::to_string(field));
}

void SaveList::set(int index, nlohmann::json value)
{
    if (!validIndex(index)) {
        return;
    }
    const auto position = static_cast<std::size_t>(index - 1);
    if (!value.is_null()) {
        // Setting entry 5 on a list of 3 appends nulls at positions 3 and 4, then overwrites
        // position 4.
        while (m_table.size() <= position) {
            m_table.push_back(nullptr);
        }
        m_table[position] = std::move(value);
    } else if (position < m_table.size()) {
        // Removing entry 3 of [false, null, 7] also drops the null before it, leaving [false].
        m_table[position] = nullptr;
        // Absent entries at the end are dropped, so the file holds no trailing nulls.
        while (!m_table.empty() && m_table.back().is_null()) {
            m_table.erase(m_table.size() - 1);
        }
    }
    // Runs even when the removed entry lay past the end and the table did not change.
    rewrite();
}

nlohmann::json SaveList::defaults() const
{
    auto table = nlohmann::json::array();
    for (int entry = 0; entry < m_defaultCount; ++entry) {
        table.push_back(false);
    }
    return table;
}

bool SaveList::validIndex(int index) const
{
    // Guards writes alone; get answers null for a bad number without a console line.
    if (index >= 1 && index <= maxIndex) {
        return true;
    }
    m_console.print(m_tableName + " has no entry " + std::to_string(index));
    return false;
}

} // namespace game
