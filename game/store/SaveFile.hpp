#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Console;
}

namespace game {

// What a save file prints on the console at each of its events.
struct SaveFileLines {
    std::string_view created;      // the file was made from the defaults
    std::string_view createFailed; // ... and that write failed
    std::string_view saveFailed;   // a later rewrite failed
};

// One JSON save file in the documents folder. It knows nothing of what it holds, only
// how to get a table off the disk and back on again without ever leaving a torn or
// half-written file, and without ever writing over something it could not read.
class SaveFile final {
public:
    SaveFile(std::filesystem::path folder, std::string_view name, nlohmann::json::value_t shape,
             SaveFileLines lines, engine::Console& console);

    // The table the file holds. A missing file is created from `defaults` and those are
    // returned. A file that cannot be read, or does not decode to a table of our shape,
    // is moved aside (as "<name>.corrupt") before the defaults take its place.
    [[nodiscard]] nlohmann::json load(const nlohmann::json& defaults);

    // Writes the whole table over the file, but only when the file is there: a file that
    // could not be created at start stays absent for the run.
    void rewrite(const nlohmann::json& table);

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    nlohmann::json create(const nlohmann::json& defaults);
    bool keepAside();
    bool writeWhole(const nlohmann::json& table);

    std::filesystem::path m_path;
    std::string m_name;
    nlohmann::json::value_t m_shape;
    SaveFileLines m_lines;
    engine::Console& m_console;
    // Set when a damaged file could not be moved aside: it then stays untouched on
    // disk and the run keeps its changes in memory only.
    bool m_keepOffDisk = false;
};

} // namespace game
