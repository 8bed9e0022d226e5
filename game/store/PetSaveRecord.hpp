#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/store/SaveFile.hpp"

namespace game {

inline constexpr std::string_view saveRecordFile = "finalSave.txt";

// The record a new "finalSave.txt" starts from: the active slot, the four slots' keys,
// the active creature's stats and the settings.
[[nodiscard]] nlohmann::json defaultSaveRecord();

// The pet save record `saveRecord`: one keyed table of named values. A key the record
// lacks reads as null (absent), which is not the same as false.
class PetSaveRecord final {
public:
    PetSaveRecord(std::filesystem::path documents, engine::Console& console);

    // Loads "finalSave.txt", or creates it from the default record.
    void openSaveFile();
    // Writes the whole record over its file (every set does this itself).
    void saveSaveArray();

    [[nodiscard]] nlohmann::json getSaveArray(std::string_view key) const;
    // Stores `value` under the key (null removes the key) and rewrites the file before
    // returning.
    void setSaveArray(std::string_view key, nlohmann::json value);

    // The whole record as held in memory.
    [[nodiscard]] const nlohmann::json& saveRecord() const { return m_record; }

private:
    SaveFile m_file;
    nlohmann::json m_record;
};

} // namespace game
