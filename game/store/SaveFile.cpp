#include "game/store/SaveFile.hpp"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include <unistd.h>

#include "engine/platform/Console.hpp"

namespace game {

namespace {

std::optional<std::string> readWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Damaged copies are numbered once the plain name is taken, so a second bad file
// never replaces the first one.
constexpr int maxCorruptCopies = 100;

} // namespace

SaveFile::SaveFile(std::filesystem::path folder, std::string_view name, nlohmann::json::value_t shape,
                   SaveFileLines lines, engine::Console& console)
    : m_path(std::move(folder) / name), m_name(name), m_shape(shape), m_lines(lines), m_console(console)
{
}

nlohmann::json SaveFile::load(const nlohmann::json& defaults)
{
    m_keepOffDisk = false;
    std::error_code error;
    if (!std::filesystem::exists(m_path, error) && !error) {
        return create(defaults);
    }
    if (const auto text = readWhole(m_path)) {
        auto table = nlohmann::json::parse(*text, nullptr, false);
        if (!table.is_discarded() && table.type() == m_shape) {
            return table;
        }
    }
    if (!keepAside()) {
        // Writing the defaults now would destroy what the player had; better to lose
        // this run's changes than their save.
        m_keepOffDisk = true;
        m_console.print(m_name + " could not be read or moved aside; changes will not be saved");
        return defaults;
    }
    return create(defaults);
}

void SaveFile::rewrite(const nlohmann::json& table)
{
    std::error_code error;
    if (m_keepOffDisk || !std::filesystem::is_regular_file(m_path, error)) {
        return;
    }
    if (!writeWhole(table)) {
        m_console.print(m_lines.saveFailed);
    }
}

nlohmann::json SaveFile::create(const nlohmann::json& defaults)
{
    m_console.print(writeWhole(defaults) ? m_lines.created : m_lines.createFailed);
    return defaults;
}

bool SaveFile::keepAside()
{
    std::error_code error;
    for (int copy = 1; copy <= maxCorruptCopies; ++copy) {
        auto target = m_path;
        target += copy == 1 ? std::string(".corrupt") : ".corrupt" + std::to_string(copy);
        if (std::filesystem::exists(target, error) || error) {
            continue;
        }
        std::filesystem::rename(m_path, target, error);
        if (error) {
            return false;
        }
        m_console.print(m_name + " could not be read; kept as " + target.filename().string());
        return true;
    }
    return false;
}

bool SaveFile::writeWhole(const nlohmann::json& table)
{
    // A text the game put in with broken UTF-8 is saved with replacement characters
    // rather than failing the whole save.
    const std::string text = table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    // The new text goes to a temporary file beside the save and is renamed over it only
    // once it is safely on disk: a crash at any point leaves the old file or the new one.
    auto temporary = m_path;
    temporary += ".tmp";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    written = std::fflush(file.get()) == 0 && written;
    written = ::fsync(::fileno(file.get())) == 0 && written;
    written = std::fclose(file.release()) == 0 && written;

    std::error_code error;
    if (written) {
        std::filesystem::rename(temporary, m_path, error);
        written = !error;
    }
    if (!written) {
        std::filesystem::remove(temporary, error);
    }
    return written;
}

} // namespace game
