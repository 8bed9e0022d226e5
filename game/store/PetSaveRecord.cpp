/*
 * Serves reads from a record in memory and writes that whole record out on every set. The record
 * starts as the defaults, so reads work even before the file is opened.
 */
#include "game/store/PetSaveRecord.hpp"

#include <string>

namespace game {

PetSaveRecord::PetSaveRecord(std::filesystem::path documents, engine::Console& console)
    : m_file(std::move(documents), saveRecordFile, nlohmann::json::value_t::object,
             {.created = "Created File", .createFailed = "Create File failed", .saveFailed = "finalSave save failed"},
             console),
      m_record(defaultSaveRecord())
{
}

void PetSaveRecord::openSaveFile()
{
    // Replaces everything in memory. A loaded file is not merged with the defaults, so a key it
    // lacks stays absent.
    m_record = m_file.load(defaultSaveRecord());
}

void PetSaveRecord::saveSaveArray()
{
    m_file.rewrite(m_record);
}

nlohmann::json PetSaveRecord::getSaveArray(std::string_view key) const
{
    const auto found = m_record.find(key);
    return found == m_record.end() ? nlohmann::json() : *found;
}

void PetSaveRecord::setSaveArray(std::string_view key, nlohmann::json value)
{
    if (value.is_null()) {
        m_record.erase(std::string(key));
    } else {
        m_record[std::string(key)] = std::move(value);
    }
    saveSaveArray();
}

} // namespace game
